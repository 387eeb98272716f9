"""The builder end to end on a small plan, and the validation pass catching
faults planted in a built set."""

import copy
import hashlib
import json
import shutil
import tempfile
import unittest
from pathlib import Path

from support import CONTENTGEN  # noqa: F401

from levels import builder, validate
from levels.level_rules import Rules
from levels.pack import HEADER, PACK, PackError, pack_bytes, read_pack
from levels.plan import CONTENT, PLAN_FILE, parse_plan, second_mode_categories
from levels.words import SYSTEM_COMMON_WORDS, SYSTEM_VALID_WORDS, read_system_list

HAVE_WORDS = Path(SYSTEM_COMMON_WORDS).is_file() and Path(SYSTEM_VALID_WORDS).is_file()
CATEGORY_TABLE = ("m_id,m_openLevel,m_cateBg,m_lineImg,m_levelNum,m_levelIndexNum,m_path\r\n"
                  "1,20,71,78,2,3,gamecopy/one/level\r\n"
                  "2,40,72,79,3,4,gamecopy/two/level\r\n")


def small_plan_data():
    data = json.loads(PLAN_FILE.read_text(encoding="utf-8"))
    data["levelsPerCategory"] = 12
    data["twoLetterWordsUpTo"] = 6
    data["packs"] = data["packs"][:2]
    for pack in data["packs"]:
        pack["categories"] = pack["categories"][:2]
    data["list"] = {"from": 5, "positions": [6], "extraWords": 2, "maxWords": 12}
    data["coins"] = {"from": 2, "chance": 0.5, "maxPerWord": 2}
    data["curve"]["letters"] = [[1, 3], [8, 4], [20, 5], [40, 6], [48, 7]]
    return data


def make_content(folder, table=False):
    (folder / "levels").mkdir(parents=True)
    for name in ("blocklist.txt", "board_exclude.txt"):
        shutil.copy(CONTENT / "levels" / name, folder / "levels" / name)
    if table:
        (folder / "tables").mkdir()
        (folder / "tables" / "categoryItem.csv").write_text(CATEGORY_TABLE, encoding="utf-8")
    return folder


def tree_digest(folder):
    digest = hashlib.sha256()
    for path in sorted(Path(folder).rglob("*")):
        if path.is_file():
            digest.update(str(path.relative_to(folder)).encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


@unittest.skipUnless(HAVE_WORDS, "the system word lists (wamerican, wamerican-small) are not installed")
class BuilderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.common = read_system_list(SYSTEM_COMMON_WORDS)
        cls.valid = read_system_list(SYSTEM_VALID_WORDS)
        cls.temp = tempfile.TemporaryDirectory()
        cls.root = Path(cls.temp.name)
        cls.content = make_content(cls.root / "content", table=True)
        cls.plan = parse_plan(small_plan_data())
        cls.out = cls.root / "built"
        cls.summary = cls.build(cls.out)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    @classmethod
    def build(cls, out, seed=None):
        return builder.build(out, cls.common, cls.valid, seed, plan=cls.plan, content=cls.content,
                             min_levels=48, log=lambda line: None)

    def level(self, path, folder=None):
        folder = folder or self.out
        if path.startswith(validate.STREAMING):
            return json.loads((folder / path).read_text(encoding="utf-8"))
        return json.loads(read_pack((folder / PACK).read_bytes())[path])

    def manifest(self):
        return json.loads((self.out / "levels" / "manifest.json").read_text(encoding="utf-8"))


class BuiltSet(BuilderTest):
    def test_manifest_lists_packs_categories_and_files_in_order(self):
        manifest = self.manifest()
        packs = manifest["packInfos"]
        self.assertEqual([p["packName"] for p in packs], ["Hallway", "Kitchen"])
        self.assertEqual(packs[0]["imageName"], "hallway.jpg")
        self.assertEqual(packs[0]["categoryInfos"][0]["displayName"], "Doormat")
        files = [f for p in packs for c in p["categoryInfos"] for f in c["levelFiles"]]
        self.assertEqual(len(files), 48)
        self.assertEqual(files[0], "levels/hallway/doormat/1.json")
        self.assertEqual(files[12], "levels/hallway/coat_hooks/1.json")
        # The pack holds them in the manifest's order; none is shipped loose.
        self.assertEqual(list(read_pack((self.out / PACK).read_bytes())), files)
        loose = [p.name for p in (self.out / "levels").rglob("*") if p.name not in ("manifest.json", "levels.pack")]
        self.assertEqual(loose, [])

    def test_first_level_is_the_hand_guide_level(self):
        level = self.level("levels/hallway/doormat/1.json")
        self.assertEqual(level["type"], 0)
        self.assertEqual(level["letters"][:3], "NOT")
        self.assertEqual([w["word"] for w in level["words"]], ["ON", "TO", "TON"])
        self.assertEqual((level["rowCount"], level["colCount"]), (3, 3))

    def test_grid_and_list_levels_carry_their_own_keys(self):
        grid = self.level("levels/hallway/doormat/2.json")
        listed = self.level("levels/hallway/doormat/6.json")
        self.assertEqual(list(grid), ["id", "type", "letters", "words", "rowCount", "colCount"])
        self.assertEqual(set(grid["words"][0]), {"word", "vertical", "rowIndex", "colIndex", "coinIndices"})
        self.assertEqual(listed["type"], 1)
        self.assertEqual(list(listed), ["id", "type", "letters", "words"])
        self.assertEqual(set(listed["words"][0]), {"word", "awardCoins"})

    def test_words_are_sorted_as_the_game_sorts_them(self):
        for path in ("levels/kitchen/teapot/12.json", "levels/hallway/coat_hooks/6.json"):
            texts = [w["word"] for w in self.level(path)["words"]]
            self.assertEqual(texts, sorted(texts, key=lambda t: (len(t), t)))

    def test_second_mode_follows_the_category_table(self):
        names = sorted(str(p.relative_to(self.out)) for p in (self.out / "StreamingAssets").rglob("*.json"))
        self.assertEqual(names, ["StreamingAssets/gamecopy/one/level1.json", "StreamingAssets/gamecopy/one/level2.json",
                                 "StreamingAssets/gamecopy/two/level1.json", "StreamingAssets/gamecopy/two/level2.json",
                                 "StreamingAssets/gamecopy/two/level3.json"])
        level = self.level("StreamingAssets/gamecopy/two/level3.json")
        self.assertIs(level["ExistCollectItemData"], True)
        self.assertEqual(level["CollectItemInfo"][0]["CollectPreItemIndex"], -1)

    def test_same_seed_same_bytes_other_seed_other_levels(self):
        again = self.root / "again"
        other = self.root / "other"
        self.build(again)
        self.build(other, seed=self.plan.seed + 1)
        self.assertEqual(tree_digest(again), tree_digest(self.out))
        self.assertNotEqual(tree_digest(other), tree_digest(self.out))

    def test_a_rebuild_removes_level_files_it_no_longer_makes(self):
        out = self.root / "stale"
        self.build(out)
        # A loose level file, as builds before the pack wrote them.
        stray = out / "levels" / "hallway" / "doormat" / "99.json"
        stray.parent.mkdir(parents=True)
        stray.write_text("{}", encoding="utf-8")
        self.build(out)
        self.assertFalse(stray.exists())
        self.assertFalse((out / "levels" / "hallway").exists())
        self.assertTrue((out / PACK).is_file())

    def test_without_a_category_table_the_plan_names_the_second_mode(self):
        plain = make_content(self.root / "plain")
        categories, source = second_mode_categories(self.plan, plain)
        self.assertEqual(source, "the level plan")
        self.assertEqual([c.level_num for c in categories], [8, 10, 12, 12, 15])


class ValidationCatchesFaults(BuilderTest):
    """Each test plants one fault in a copy of the built set."""

    def setUp(self):
        self.copy = self.root / f"faulty-{self.id().rsplit('.', 1)[-1]}"
        shutil.copytree(self.out, self.copy)

    def tearDown(self):
        shutil.rmtree(self.copy, ignore_errors=True)

    def edit(self, path, change):
        data = self.level(path, self.copy) if path != validate.MANIFEST else \
            json.loads((self.copy / path).read_text(encoding="utf-8"))
        change(data)
        self.replace(path, json.dumps(data).encode("utf-8"))

    def replace(self, path, text):
        """Puts `text` in place of the file at `path`, in the pack for a main
        level; None takes it away."""
        if path.startswith("levels/") and path != validate.MANIFEST:
            entries = read_pack((self.copy / PACK).read_bytes())
            if text is None:
                del entries[path]
            else:
                entries[path] = text
            (self.copy / PACK).write_bytes(pack_bytes(list(entries.items())))
        elif text is None:
            (self.copy / path).unlink()
        else:
            (self.copy / path).write_bytes(text)

    def restore(self, path):
        original = read_pack((self.out / PACK).read_bytes())[path] if path.startswith("levels/") else \
            (self.out / path).read_bytes()
        self.replace(path, original)

    def faults(self, min_levels=48, blocked=None):
        rules = Rules(min_levels=min_levels, two_letter_words_up_to=6, first_level=self.plan.first_level)
        blocked = builder.blocklist(self.content) if blocked is None else blocked
        valid = {w.strip() for w in self.valid}
        sm, _ = second_mode_categories(self.plan, self.content)
        return validate.validate(self.copy, valid, blocked, rules, None, sm).faults

    def assert_fault(self, where, rule, faults=None):
        faults = self.faults() if faults is None else faults
        self.assertTrue(any(f.startswith(where) and f": {rule}: " in f for f in faults),
                        f"no '{rule}' fault at {where}; got:\n" + "\n".join(faults))

    def test_the_built_set_is_sound(self):
        self.assertEqual(self.faults(), [])

    def test_level_faults_are_named_with_file_and_rule(self):
        path = "levels/hallway/doormat/3.json"

        def move_first_word(d):
            w = d["words"][0]
            w["rowIndex"], w["colIndex"] = d["rowCount"] - 1, d["colCount"] - 1
            w["vertical"] = False

        def add(word):
            return lambda d: d["words"].append({"word": word, "awardCoins": False})

        cases = [
            ("layout", move_first_word),
            ("spelled", lambda d: d["words"][0].update(word="ZZZ")),
            ("unique", lambda d: d["words"].append(copy.deepcopy(d["words"][0]))),
            ("letters", lambda d: d.update(letters="ABCDEFGH")),
            ("format", lambda d: d.pop("rowCount")),
            ("format", lambda d: d["words"][0].update(vertical=1)),
            ("coins", lambda d: d["words"][0].update(coinIndices=[9])),
            ("word", lambda d: d["words"][0].update(word=d["words"][0]["word"].lower())),
            ("words", lambda d: d.update(words=d["words"][:2])),
        ]
        for rule, change in cases:
            with self.subTest(rule):
                self.restore(path)
                self.edit(path, change)
                self.assert_fault(path, rule)
        self.restore(path)
        list_path = "levels/hallway/doormat/6.json"
        self.edit(list_path, add("ZZZQ"))
        self.assert_fault(list_path, "spelled")

    def test_a_word_outside_the_valid_set_fails(self):
        path = "levels/kitchen/teapot/3.json"
        word = self.level(path)["words"][-1]["word"]
        rules = Rules(min_levels=48, two_letter_words_up_to=6, first_level=self.plan.first_level)
        valid = {w.strip() for w in self.valid} - {word.lower()}
        faults = validate.validate(self.copy, valid, set(), rules).faults
        self.assert_fault(path, "valid", faults)

    def test_an_offensive_word_or_wheel_reading_fails(self):
        path = "levels/kitchen/teapot/3.json"
        level = self.level(path)
        blocked = {level["words"][-1]["word"].lower(), level["letters"][:3].lower()}
        self.assert_fault(path, "offensive", self.faults(blocked=blocked))
        self.assertTrue(any("the wheel" in f and "reads" in f for f in self.faults(blocked=blocked)))

    def test_two_letter_words_after_the_first_levels_fail(self):
        path = "levels/hallway/coat_hooks/2.json"
        self.edit(path, lambda d: d["words"][0].update(word=d["letters"][:2]))
        self.assert_fault(path, "length")

    def test_a_changed_first_level_fails(self):
        path = "levels/hallway/doormat/1.json"
        self.edit(path, lambda d: d.update(letters="TON"))
        self.assert_fault(path, "first level")

    def test_manifest_faults(self):
        self.assert_fault("levels/manifest.json", "count", self.faults(min_levels=3000))
        self.edit("levels/manifest.json", lambda m: m["packInfos"][0]["categoryInfos"][0]["levelFiles"].clear())
        self.assert_fault("levels/manifest.json pack 1 category 1", "manifest")
        self.edit("levels/manifest.json", lambda m: m["packInfos"][1].update(color="green"))
        self.assert_fault("levels/manifest.json pack 2", "manifest")

    def test_a_missing_or_broken_level_file_fails(self):
        self.replace("levels/hallway/doormat/4.json", b"{not json")
        self.replace("levels/hallway/doormat/5.json", None)
        faults = self.faults()
        self.assert_fault("levels/hallway/doormat/4.json", "file", faults)
        self.assert_fault("levels/hallway/doormat/5.json", "file", faults)

    def test_a_damaged_or_missing_pack_fails_and_names_the_pack(self):
        whole = (self.out / PACK).read_bytes()
        extra = read_pack(whole)
        extra["levels/hallway/doormat/99.json"] = b"{}"
        cases = [
            ("cut short", whole[:len(whole) // 2], "pack", "runs past the end"),
            ("not a pack", b"PK\x03\x04" + whole[4:], "pack", "not a level pack"),
            ("bytes after the last text", whole + b"\n", "pack", "1 bytes follow"),
            ("a level the manifest lacks", pack_bytes(list(extra.items())), "pack", "does not list"),
            ("missing", None, "file", "cannot be read"),
        ]
        for name, data, rule, text in cases:
            with self.subTest(name):
                if data is None:
                    (self.copy / PACK).unlink()
                else:
                    (self.copy / PACK).write_bytes(data)
                faults = self.faults()
                self.assert_fault(PACK, rule, faults)
                self.assertTrue(any(text in f for f in faults), "\n".join(faults))

    def test_duplicate_ids_fail(self):
        self.edit("levels/hallway/doormat/3.json", lambda d: d.update(id="main-0002"))
        self.assert_fault("levels/hallway/doormat/3.json", "id")

    def test_bee_faults(self):
        path = "StreamingAssets/gamecopy/two/level3.json"
        cases = [
            (lambda d: d["CollectItemInfo"][0].update(CollectItemRow=99), "is on no word"),
            (lambda d: d["CollectItemInfo"][1].update(CollectItemRow=d["CollectItemInfo"][0]["CollectItemRow"],
                                                      CollectItemCol=d["CollectItemInfo"][0]["CollectItemCol"]),
             "share a cell"),
            (lambda d: d["CollectItemInfo"][0].update(CollectPreItemIndex=7), "never comes"),
            (lambda d: d.update(MaxStep=len(d["words"]) + 1), "\"MaxStep\""),
            (lambda d: d.update(ExistCollectItemData=False), "must be true"),
        ]
        for change, text in cases:
            with self.subTest(text):
                shutil.copy(self.out / path, self.copy / path)
                self.edit(path, change)
                faults = self.faults()
                self.assert_fault(path, "bees", faults)
                self.assertTrue(any(text in f for f in faults), "\n".join(faults))


if __name__ == "__main__":
    unittest.main()

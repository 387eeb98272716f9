"""Builds the whole level set into an assets folder and checks it.

Output, relative to the assets folder:
  levels/levels.pack                       main levels, one file (see pack.py); each named
                                           levels/<pack>/<category>/<n>.json, n from 1 in a category
  levels/manifest.json                     packs and categories for `packInfos`
  StreamingAssets/<path><n>.json           second-mode levels, by the category table
"""

import json
import random
import time
from pathlib import Path

from . import validate as validation
from .generator import BasePool, MainLevels
from .level import LIST, level_text
from .level_rules import Rules
from .pack import PACK, PackError, pack_bytes
from .plan import CONTENT, load_plan, second_mode_categories, slug
from .second_mode import SecondModeLevels
from .words import WordIndex, filter_words, read_word_file

MIN_LEVELS = 3000


class LevelBuildError(Exception):
    def __init__(self, faults):
        super().__init__(f"{len(faults)} broken rule(s) in the level set:\n" + "\n".join(faults))
        self.faults = faults


def blocklist(content=CONTENT):
    """Our own list, and the content pipeline's when it has one."""
    words = read_word_file(content / "levels" / "blocklist.txt")
    shared = content / "wordlists" / "blocklist.txt"
    if shared.is_file():
        words |= read_word_file(shared)
    return words


def excluded_abbreviations(content=CONTENT):
    shared = content / "wordlists" / "abbreviations.txt"
    return read_word_file(shared) if shared.is_file() else set()


def art_names(content=CONTENT):
    """Entry names of the image archive's pictures, or None when the content
    has no art manifest to check against."""
    manifest = content / "art" / "manifest.tsv"
    if not manifest.is_file():
        return None
    names = set()
    for line in manifest.read_text(encoding="utf-8").split("\n"):
        if line.strip() and not line.startswith("#"):
            names.add(line.split("\t")[0])
    return names


class Output:
    """The files of one build: written only when their bytes change (so the
    build tool sees unchanged levels as unchanged), and kept for the check."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.files = {}
        self._folders = set()

    def write(self, name, data):
        self.files[name] = data
        path = self.folder / name
        try:
            if path.read_bytes() == data:
                return
        except OSError:
            pass
        if path.parent not in self._folders:
            path.parent.mkdir(parents=True, exist_ok=True)
            self._folders.add(path.parent)
        path.write_bytes(data)

    def remove_stale(self, sub_folder):
        """Deletes level files under `sub_folder` that this build did not make
        (the loose main levels of older builds among them), and the folders
        that leaves empty."""
        folder = self.folder / sub_folder
        if not folder.is_dir():
            return
        for path in sorted(folder.rglob("*.json")):
            if path.relative_to(self.folder).as_posix() not in self.files:
                path.unlink()
        for path in sorted((p for p in folder.rglob("*") if p.is_dir()), reverse=True):
            if not any(path.iterdir()):
                path.rmdir()


def build(out_dir, common_words, valid_words, seed=None, plan=None, content=CONTENT,
          min_levels=MIN_LEVELS, log=print):
    """Builds and checks the level set. `common_words` and `valid_words` are
    word lists (iterables of lines); `seed` defaults to the plan's. Raises
    LevelBuildError naming each broken rule; returns a summary dict."""
    started = time.monotonic()
    plan = plan or load_plan()
    seed = plan.seed if seed is None else seed
    out = Path(out_dir)
    blocked = blocklist(content)
    dropped = blocked | excluded_abbreviations(content)
    board_excluded = read_word_file(content / "levels" / "board_exclude.txt")
    common = filter_words(common_words, dropped)
    valid = set(filter_words(valid_words, dropped))
    index = WordIndex(common, valid, board_excluded)
    pool = BasePool(index, random.Random(f"{seed}:pool"))

    output = Output(out)
    main = MainLevels(plan, pool, blocked, seed)
    packs = []
    levels = []
    packed = []
    number = 0
    for pack in plan.packs:
        categories = []
        for name in pack.categories:
            files = []
            for position in range(1, plan.levels_per_category + 1):
                number += 1
                level = main.first_level() if number == 1 else main.make(number, position)
                path = f"levels/{pack.slug}/{slug(name)}/{position}.json"
                packed.append((path, level_text(level)))
                files.append(path)
                levels.append((path, level))
            categories.append({"displayName": name, "coinsAwarded": pack.coins_awarded, "levelFiles": files})
        packs.append({"packName": pack.name, "color": pack.color, "topColor": pack.top_color,
                      "bottomColor": pack.bottom_color, "imageName": pack.image_name,
                      "levelImageUrl": pack.level_image_url, "categoryInfos": categories})
    try:
        output.write(PACK, pack_bytes(packed))
    except PackError as error:
        raise LevelBuildError([f"{PACK}: pack: {error}"]) from error

    second = SecondModeLevels(plan, pool, blocked, seed)
    sm_categories, sm_source = second_mode_categories(plan, content)
    sm_files = []
    for position, category in enumerate(sm_categories):
        for n in range(1, category.level_num + 1):
            level = second.make(position, category, n)
            path = f"{validation.STREAMING}/{category.path}{n}.json"
            output.write(path, level_text(level))
            sm_files.append(path)
            levels.append((path, level))

    manifest = {"seed": seed, "levelCount": number, "packInfos": packs,
                "secondMode": [{"id": c.id, "path": c.path, "levelNum": c.level_num} for c in sm_categories]}
    output.write(validation.MANIFEST, (json.dumps(manifest, indent=1) + "\n").encode("ascii"))
    output.remove_stale("levels")
    built = time.monotonic() - started

    rules = Rules(min_levels=min_levels, two_letter_words_up_to=plan.two_letter_words_up_to,
                  min_words=plan.min_words, first_level=plan.first_level)
    report = validation.validate(out, valid, blocked, rules, art_names(content), sm_categories, output.files)
    if report:
        raise LevelBuildError(report.faults)
    total = time.monotonic() - started
    lists = sum(1 for _, lv in levels[:number] if lv.type == LIST)
    summary = {"levels": number, "packs": len(packs), "categories": sum(len(p["categoryInfos"]) for p in packs),
               "grid": number - lists, "list": lists, "secondMode": len(sm_files),
               "secondModeCategories": len(sm_categories), "secondModeSource": sm_source,
               "buildSeconds": round(built, 2), "seconds": round(total, 2), "levelsBuilt": levels}
    log(f"levels: {number} main levels ({number - lists} grid, {lists} list) in {len(packs)} packs and "
        f"{summary['categories']} categories, {len(sm_files)} second-mode levels in {len(sm_categories)} "
        f"categories (from {sm_source}); seed {seed}; built in {built:.1f} s, checked in {total - built:.1f} s")
    return summary

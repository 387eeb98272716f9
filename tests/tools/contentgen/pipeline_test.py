import tempfile
import unittest
import zipfile
from pathlib import Path

import support
import art
import pipeline
import tables
from problems import ContentError


@unittest.skipIf(art.missing_tools(), f"missing {art.missing_tools()}")
class BuiltAssets(unittest.TestCase):
    """One build of the real content, looked at the way the game reads it."""

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.cache = Path(cls.temp.name) / "cache"
        cls.out = Path(cls.temp.name) / "assets"
        cls.content = pipeline.build(support.CONTENT, cls.out, cache=cls.cache, log=lambda _: None)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_the_tables_are_where_the_game_asks_for_them_with_crlf_rows(self):
        for table in tables.TABLES:
            data = (self.out / "databin" / f"{table.name}.csv").read_bytes()
            self.assertTrue(data.endswith(b"\r\n"))
            self.assertNotIn(b"\n", data.replace(b"\r\n", b""))

    def test_every_image_row_has_its_picture_in_the_archive(self):
        with zipfile.ZipFile(self.out / "StreamingAssets" / "res.bin") as reader:
            names = reader.namelist()
            rows = self.content.tables["imageItem"].rows
            self.assertEqual(sorted(row.values["m_url"] for row in rows), sorted(names))
            sizes = {p.entry: (p.width, p.height) for p in self.content.pictures}
            for name in names:
                data = reader.read(name)
                if name.endswith(".png"):
                    self.assertEqual(art.png_size(data), sizes[name], name)
                else:
                    self.assertEqual(data[:3], b"\xff\xd8\xff", name)

    def test_the_splash_backgrounds_are_loose_files_in_the_streaming_folder(self):
        for name in ("background/loadBg.jpg", "background/main.jpg"):
            self.assertEqual((self.out / "StreamingAssets" / name).read_bytes()[:3], b"\xff\xd8\xff")

    def test_the_word_lists_hold_plain_words_without_a_trailing_line(self):
        words = (self.out / pipeline.WORD_LIST).read_text()
        self.assertFalse(words.endswith("\n"))
        listed = words.split("\n")
        self.assertGreater(len(listed), 50000)
        self.assertIn("cat", listed)
        for unwanted in ("", "shit", "etc", "xiv", "mph"):
            self.assertNotIn(unwanted, listed)
        self.assertEqual((self.out / pipeline.WORD_COUNT).read_text(), f"{len(listed)}\n")
        common = set((self.out / pipeline.COMMON_WORDS).read_text().split("\n"))
        self.assertIn("cat", common)
        self.assertGreater(len(common), 20000)

    def test_the_settings_file_lies_beside_the_other_assets_as_authored(self):
        self.assertEqual((self.out / "settings.json").read_bytes(),
                         (support.CONTENT / "settings" / "settings.json").read_bytes())

    def test_a_second_build_gives_the_same_bytes(self):
        again = Path(self.temp.name) / "again"
        pipeline.build(support.CONTENT, again, cache=self.cache, log=lambda _: None)
        first = {p.relative_to(self.out): p.read_bytes() for p in self.out.rglob("*") if p.is_file()}
        second = {p.relative_to(again): p.read_bytes() for p in again.rglob("*") if p.is_file()}
        self.assertEqual(first.keys(), second.keys())
        for name in first:
            self.assertEqual(first[name], second[name], name)


class FaultyContent(support.ScratchContent):
    def test_a_fault_stops_the_build_before_anything_is_written(self):
        self.edit_cell("DailyItem", 2, "m_prizeId_1", "9")
        out = self.root.parent / "assets"
        with self.assertRaises(ContentError) as raised:
            pipeline.build(self.root, out, log=lambda _: None)
        self.assertIn("DailyItem.csv:2: m_prizeId_1 9", str(raised.exception))
        self.assertFalse(out.exists())


if __name__ == "__main__":
    unittest.main()

import os
import unittest
from unittest import mock

import support
import art
import svg_template

TOOLS_MISSING = art.missing_tools()
SQUARE = ('<svg xmlns="http://www.w3.org/2000/svg" width="{{W}}" height="{{H}}">'
          '<rect width="{{W}}" height="{{H}}" rx="{{r}}" fill="{{leaf}}"/></svg>')


class Manifest(support.ScratchContent):
    NAMES = {"leaf": "#86B36B"}

    def read(self, lines):
        self.write("art/test/square.svg", SQUARE)
        self.write("art/manifest.tsv", "# header\n" + "\n".join(lines) + "\n")
        return art.read_manifest(self.root / "art", self.NAMES, self.problems)

    def test_a_sound_line_becomes_a_picture(self):
        pictures = self.read(["ui/a.png\ttest/square.svg\t40\t30\tarchive\tr=4; c=leaf"])
        self.assertFalse(self.problems, self.problems.items)
        self.assertEqual(pictures[0].parameters, {"r": 4, "c": "#86B36B"})
        self.assertFalse(pictures[0].is_jpeg)

    def test_faults_name_the_line(self):
        good = "ui/a.png\ttest/square.svg\t40\t30\tarchive\tr=4"
        cases = [
            ("ui/a.png\ttest/square.svg\t40\t30", "manifest.tsv:3: a manifest line is entry, source"),
            ("ui/b.png\ttest/square.svg\tforty\t30\tarchive", "width and height are whole numbers"),
            ("ui/b.png\ttest/square.svg\t0\t30\tarchive", "0x30 is not a picture size"),
            ("ui/b.png\ttest/square.svg\t40\t30\tbundle", "place 'bundle' is neither archive nor streaming"),
            ("ui/b.jpeg\ttest/square.svg\t40\t30\tarchive", "must be a relative name ending in .png or .jpg"),
            ("../b.png\ttest/square.svg\t40\t30\tarchive", "must be a relative name"),
            (good, "'ui/a.png' is already drawn on line 2"),
            ("ui/b.png\ttest/missing.svg\t40\t30\tarchive", "the source 'test/missing.svg' does not exist"),
            ("ui/b.png\ttest/square.svg\t40\t30\tarchive\tr=", "is not an expression"),
        ]
        for line, fault in cases:
            with self.subTest(fault=fault):
                self.problems = support.Problems()
                self.read([good, line])
                self.assertProblem(fault)

    def test_a_missing_manifest_is_reported_not_raised(self):
        (self.root / "art" / "manifest.tsv").unlink()
        self.assertEqual(art.read_manifest(self.root / "art", self.NAMES, self.problems), [])
        self.assertProblem("manifest.tsv: cannot read the art manifest")


@unittest.skipIf(TOOLS_MISSING, f"missing {TOOLS_MISSING}")
class Drawing(support.ScratchContent):
    NAMES = {"leaf": "#86B36B"}

    def picture(self, entry, w=40, h=30, source="test/square.svg", **parameters):
        return art.Picture(entry, source, w, h, "archive", dict({"r": 4}, **parameters), 1)

    def setUp(self):
        super().setUp()
        self.write("art/test/square.svg", SQUARE)
        self.cache = self.root / "cache"

    def test_pictures_come_out_at_their_size_in_their_format(self):
        renderer = art.Renderer(self.root / "art", self.NAMES)
        png = renderer.render(self.picture("a.png"))
        self.assertEqual(art.png_size(png), (40, 30))
        jpeg = renderer.render(self.picture("a.jpg", 64, 48))
        self.assertEqual(jpeg[:3], b"\xff\xd8\xff")

    def test_the_same_source_draws_the_same_bytes(self):
        first = art.Renderer(self.root / "art", self.NAMES).render(self.picture("a.jpg", 64, 48))
        second = art.Renderer(self.root / "art", self.NAMES).render(self.picture("a.jpg", 64, 48))
        self.assertEqual(first, second)

    def test_a_cached_picture_is_reused_without_drawing(self):
        renderer = art.Renderer(self.root / "art", self.NAMES, cache_folder=self.cache)
        drawn = renderer.render(self.picture("a.png"))
        with mock.patch.dict(os.environ, {"PATH": ""}):
            self.assertEqual(renderer.render(self.picture("a.png")), drawn)
        # A changed parameter is a different picture.
        with mock.patch.dict(os.environ, {"PATH": ""}), self.assertRaises(OSError):
            renderer.render(self.picture("a.png", r=5))

    def test_a_bad_slot_is_reported_against_its_manifest_line(self):
        self.write("art/test/bad.svg", '<svg xmlns="http://www.w3.org/2000/svg">{{nothing}}</svg>')
        renderer = art.Renderer(self.root / "art", self.NAMES)
        drawn = renderer.render_all([self.picture("a.png"), self.picture("b.png", source="test/bad.svg")],
                                    self.problems)
        self.assertEqual(sorted(drawn), ["a.png"])
        self.assertProblem("manifest.tsv:1: b.png: slot {{nothing}}: unknown name 'nothing'")

    def test_a_picture_that_does_not_draw_is_reported(self):
        self.write("art/test/broken.svg", "<svg")
        renderer = art.Renderer(self.root / "art", self.NAMES)
        renderer.render_all([self.picture("c.png", source="test/broken.svg")], self.problems)
        self.assertProblem("c.png: drawing c.png failed")


class TemplateFill(unittest.TestCase):
    def test_every_shipped_source_fills_with_its_parameters(self):
        # The pipeline's check command does this; here it guards the sources.
        import pipeline
        content = pipeline.check(support.CONTENT)
        self.assertGreater(len(content.pictures), 150)
        self.assertTrue(all(isinstance(p.parameters, dict) for p in content.pictures))
        self.assertIn("<filter", svg_template.fill("{{defs}}", content.palette))


if __name__ == "__main__":
    unittest.main()

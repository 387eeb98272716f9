import unittest

import support
import sky
from problems import Problems

SOURCE = support.CONTENT / "sky" / "sky_presets.tsv"
GOOD = ["blue-day\t#1d64c8\t#86c3f2\t#dcf0ff\t0.35", "cold-day\t#5f7f99\t#b8cad8\t#eef3f7\t0.4",
        "morning\t#5d8fcf\t#f7c9a0\t#ffe2b8\t0.3", "night\t#03081a\t#14224a\t#26335c\t0.25",
        "sunset\t#3a2767\t#f2773a\t#ffc25e\t0.3"]


class AuthoredSkies(unittest.TestCase):
    def test_the_five_presets_read_in_the_game_order_and_ship_as_written(self):
        problems = Problems()
        skies = sky.read_source(SOURCE, problems)
        self.assertEqual(problems.items, [])
        self.assertEqual(tuple(s.name for s in skies), sky.NAMES)
        shipped = sky.manifest_text(skies).decode("utf-8").splitlines()
        self.assertEqual(len(shipped), 6)
        self.assertTrue(shipped[0].startswith("#"))
        self.assertEqual([line.split("\t")[0] for line in shipped[1:]], list(sky.NAMES))


class SkyFaults(support.ScratchContent):
    def test_each_fault_names_its_line_and_reason(self):
        cases = [
            ("short line", {2: "night\t#03081a\t#14224a\t#26335c"}, "sky_presets.tsv:3", "split by tabs"),
            ("upper-case colour", {0: "blue-day\t#1D64C8\t#86c3f2\t#dcf0ff\t0.35"}, ":1", "#1D64C8"),
            ("colour name", {4: "sunset\torange\t#f2773a\t#ffc25e\t0.3"}, ":5", "'orange'"),
            ("horizon above the top", {1: "cold-day\t#5f7f99\t#b8cad8\t#eef3f7\t1.5"}, ":2", "'1.5'"),
            ("negative horizon", {1: "cold-day\t#5f7f99\t#b8cad8\t#eef3f7\t-0.1"}, ":2", "'-0.1'"),
        ]
        for name, replaced, where, reason in cases:
            with self.subTest(name):
                lines = [replaced.get(i, line) for i, line in enumerate(GOOD)]
                path = self.write("sky/sky_presets.tsv", "\n".join(lines) + "\n")
                problems = Problems()
                sky.read_source(path, problems)
                self.assertEqual(len(problems), 1, problems.items)
                self.assertIn(where, problems.items[0])
                self.assertIn(reason, problems.items[0])

    def test_presets_out_of_order_or_missing_are_refused(self):
        for name, lines in [("swapped", [GOOD[0], GOOD[1], GOOD[3], GOOD[2], GOOD[4]]),
                            ("one missing", GOOD[:4]), ("none", [])]:
            with self.subTest(name):
                path = self.write("sky/sky_presets.tsv", "# only a comment\n" + "\n".join(lines))
                self.problems = Problems()
                sky.read_source(path, self.problems)
                self.assertProblem("one line each in that order")

    def test_a_missing_file_is_a_problem_not_an_error(self):
        self.problems = Problems()
        self.assertEqual(sky.read_source(self.root / "sky" / "absent.tsv", self.problems), [])
        self.assertProblem("cannot read the sky preset source")


if __name__ == "__main__":
    unittest.main()

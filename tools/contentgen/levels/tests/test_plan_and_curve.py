import json
import random
import unittest

from support import CONTENTGEN  # noqa: F401

from levels.generator import Dither, wheel_letters
from levels.level_rules import LevelStats, Rules, check_curve
from levels.plan import PLAN_FILE, Curve, PlanError, load_plan, parse_plan
from levels.validate import Report
from levels.words import is_plain_word, spells, sub_keys


class PlanFile(unittest.TestCase):
    def test_the_shipped_plan_makes_three_thousand_levels(self):
        plan = load_plan()
        self.assertGreaterEqual(plan.level_count(), 3000)
        self.assertEqual(plan.first_level["letters"][:3], "NOT")

    def test_faulty_plans_are_refused_with_a_reason(self):
        def changed(change):
            data = json.loads(PLAN_FILE.read_text(encoding="utf-8"))
            change(data)
            return data

        cases = [
            ("colour", lambda d: d["packs"][0].update(color="red"), "#RRGGBB"),
            ("missing key", lambda d: d.pop("levelsPerCategory"), "lacks 'levelsPerCategory'"),
            ("curve order", lambda d: d["curve"].update(letters=[[5, 3], [2, 4]]), "rising level numbers"),
            ("no packs", lambda d: d.update(packs=[]), "has no packs"),
            ("twin categories", lambda d: d["packs"][0].update(categories=["Sofa", "sofa"]), "same folder"),
            ("tiny grid", lambda d: d.update(grid={"maxRows": 5, "maxCols": 5}), "seven-letter"),
            ("wrong type", lambda d: d.update(seed="one"), "must be int"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                with self.assertRaises(PlanError) as raised:
                    parse_plan(changed(change))
                self.assertIn(message, str(raised.exception))


class Curves(unittest.TestCase):
    def test_curve_interpolates_and_holds_at_the_ends(self):
        curve = Curve([[10, 3], [20, 5]], "test")
        self.assertEqual([curve.at(n) for n in (1, 10, 15, 20, 99)], [3, 3, 4, 5, 5])

    def test_dither_follows_the_mean_in_whole_steps(self):
        dither = Dither()
        values = [dither.next(4.25) for _ in range(100)]
        self.assertEqual(set(values), {4, 5})
        self.assertEqual(sum(values), 425)

    def stats(self, letters, words=None, length=None):
        words = words or [5] * len(letters)
        length = length or [4.0] * len(letters)
        return [LevelStats(f"level {i + 1}", a, b, c) for i, (a, b, c) in enumerate(zip(letters, words, length))]

    def test_curve_faults(self):
        rules = Rules(window=10)
        cases = [
            ("a jump of two letters", self.stats([3] * 5 + [5] * 5), "jumps from 3 to 5"),
            ("a fall back of two letters", self.stats([5, 6, 7, 6, 5, 6, 7]), "5 letters after levels of 7"),
            ("falling word counts", self.stats([5] * 20, words=[8] * 10 + [6] * 10), "mean words falls"),
            ("falling word length", self.stats([5] * 20, length=[5.0] * 10 + [4.0] * 10), "mean length falls"),
        ]
        for name, stats, message in cases:
            with self.subTest(name):
                report = Report()
                check_curve(stats, rules, report)
                self.assertTrue(any(message in f for f in report.faults), report.faults)

    def test_a_smooth_rise_passes(self):
        report = Report()
        letters = [3] * 10 + [3, 4] * 5 + [4] * 10 + [4, 5, 5, 4, 5, 5, 5, 5, 5, 5]
        check_curve(self.stats(letters, words=list(range(40))), Rules(window=10), report)
        self.assertEqual(report.faults, [])


class WordHelpers(unittest.TestCase):
    def test_plain_words(self):
        for word, plain in [("cat", True), ("Cat", False), ("cat's", False), ("mph", False),
                            ("xiv", False), ("mix", True), ("a", False), ("café", False)]:
            with self.subTest(word):
                self.assertEqual(is_plain_word(word), plain)

    def test_sub_keys_cover_every_letter_multiset(self):
        self.assertEqual(sorted(sub_keys("aab")), ["a", "aa", "aab", "ab", "b"])

    def test_spelling_uses_each_letter_once(self):
        self.assertTrue(spells("tee", "tree"))
        self.assertFalse(spells("teee", "tree"))

    def test_wheel_order_reads_no_blocked_word(self):
        rng = random.Random(2)
        for _ in range(50):
            ring = wheel_letters("dabs", ["bad", "dab"], ["bad", "sad"], rng) * 2
            self.assertNotIn("bad", ring)
            self.assertNotIn("bad", ring[::-1])
            self.assertNotIn("sad", ring)


if __name__ == "__main__":
    unittest.main()

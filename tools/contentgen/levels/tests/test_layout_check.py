import unittest

from support import CONTENTGEN  # noqa: F401

from levels.layout_check import GridWord, check_grid, render

A, D = False, True  # across, down


def words(*entries):
    return [GridWord(text, row, col, vertical) for text, row, col, vertical in entries]


# The first level: TON across, TO down from its T, ON down into its N.
FIRST_LEVEL = words(("TON", 1, 0, A), ("TO", 1, 0, D), ("ON", 0, 2, D))


class LayoutCheckGoodGrids(unittest.TestCase):
    def test_sound_grids_have_no_problems(self):
        cases = [
            ("first level", 3, 3, FIRST_LEVEL),
            ("one word", 1, 3, words(("CAT", 0, 0, A))),
            ("plus sign", 3, 3, words(("TEN", 1, 0, A), ("BED", 0, 1, D))),
            ("several crossings", 4, 6, words(
                ("STONE", 0, 0, A), ("SET", 0, 0, D), ("NOTE", 0, 3, D), ("TOE", 2, 3, A))),
            ("letters touching only at corners", 3, 5, words(
                ("CAT", 0, 0, A), ("TOE", 0, 2, D), ("EAR", 2, 2, A))),
        ]
        for name, rows, cols, grid in cases:
            with self.subTest(name):
                problems = check_grid(rows, cols, grid)
                self.assertEqual(problems, [], "\n".join(render(rows, cols, grid)))


class LayoutCheckBadGrids(unittest.TestCase):
    def assert_problem(self, rows, cols, grid, expected):
        problems = check_grid(rows, cols, grid)
        self.assertTrue(any(expected in p for p in problems),
                        f"no problem mentions {expected!r}; got {problems}\n" +
                        "\n".join(render(rows, cols, grid)))

    def test_each_fault_is_named(self):
        cases = [
            ("crossing letters disagree", 3, 3,
             words(("TON", 1, 0, A), ("ARE", 0, 1, D)), "disagree at row 1, column 1"),
            ("parallel words side by side", 2, 3,
             words(("TON", 0, 0, A), ("ONE", 1, 0, A)), "are not a board word"),
            ("a word lengthened at its end", 3, 4,
             words(("CAT", 0, 0, A), ("TOE", 0, 2, D), ("SO", 0, 3, D)),
             "the letters CATS across from row 0, column 0"),
            ("a letter just before a word", 2, 4,
             words(("TEN", 1, 1, A), ("AT", 0, 0, D)), "the letters TTEN across from row 1, column 0"),
            ("two words along one line", 1, 5,
             words(("CAT", 0, 0, A), ("TOP", 0, 2, A)), "overlap along the same line"),
            ("words that never meet", 3, 5,
             words(("CAT", 0, 0, A), ("DOG", 2, 2, A)), "do not connect"),
            ("a word past the right edge", 3, 3,
             words(("TONE", 1, 0, A)), "runs outside the 3 by 3 grid"),
            ("a word above the top", 3, 3,
             words(("TON", 0, 0, A), ("NO", -1, 2, D)), "runs outside"),
            ("the same word twice", 3, 5,
             words(("TEN", 0, 0, A), ("TEN", 0, 0, D)), "more than once"),
            ("an empty row", 3, 3,
             words(("CAT", 0, 0, A)), "row 1 holds no letter"),
            ("an empty column", 1, 4,
             words(("CAT", 0, 0, A)), "column 3 holds no letter"),
            ("a one-letter word", 1, 1,
             words(("A", 0, 0, A)), "shorter than two letters"),
            ("no grid at all", 0, 3,
             words(("CAT", 0, 0, A)), "at least one row"),
        ]
        for name, rows, cols, grid, expected in cases:
            with self.subTest(name):
                self.assert_problem(rows, cols, grid, expected)

    def test_a_word_found_inside_another_is_still_a_fault(self):
        # "AT" inside "CAT" reads as no run of its own: the grid shows CAT once.
        self.assert_problem(1, 3, words(("CAT", 0, 0, A), ("AT", 0, 1, A)), "overlap along the same line")

    def test_stray_run_names_where_it_reads(self):
        problems = check_grid(2, 3, words(("TON", 0, 0, A), ("ONE", 1, 0, A)))
        self.assertIn("the letters TO down from row 0, column 0 are not a board word", problems)


if __name__ == "__main__":
    unittest.main()

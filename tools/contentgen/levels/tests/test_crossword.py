import random
import unittest

from support import CONTENTGEN  # noqa: F401

from levels import crossword
from levels.layout_check import GridWord, check_grid, render

WORD_SETS = {
    "stone": ["stone", "notes", "tones", "onset", "nest", "note", "tone", "tons", "one", "son",
              "ten", "set", "net", "not", "toe", "eon", "nose", "sent"],
    "garden": ["garden", "danger", "ranged", "grade", "range", "anger", "dare", "read", "near",
               "earn", "drag", "gear", "rage", "dear", "den", "end", "red", "ran", "age", "ear"],
    "tea": ["tea", "eat", "ate"],
}


def checked(grid):
    placed = grid.normalised()
    words = [GridWord(p.word, p.row, p.col, p.vertical) for p in placed]
    return check_grid(grid.rows(), grid.cols(), words), words


class CrosswordLayout(unittest.TestCase):
    def test_every_layout_passes_the_checker(self):
        for name, words in WORD_SETS.items():
            for seed in range(25):
                for want in (2, 4, 7, 10):
                    with self.subTest(words=name, seed=seed, want=want):
                        rng = random.Random(seed)
                        order = [words[0]] + sorted(words[1:], key=lambda w: -(len(w) + rng.random()))
                        grid = crossword.lay_out(order, want, 8, 8, rng)
                        problems, placed = checked(grid)
                        self.assertEqual(problems, [], "\n".join(render(grid.rows(), grid.cols(), placed)))
                        self.assertLessEqual(len(grid.placements), want)
                        self.assertLessEqual(grid.rows(), 8)
                        self.assertLessEqual(grid.cols(), 8)
                        self.assertEqual(grid.placements[0].word, words[0])

    def test_reaches_the_word_count_when_the_words_allow_it(self):
        grid = crossword.lay_out(WORD_SETS["garden"], 8, 9, 9, random.Random(3))
        self.assertEqual(len(grid.placements), 8)

    def test_anagrams_alone_still_cross(self):
        grid = crossword.lay_out(WORD_SETS["tea"], 3, 9, 9, random.Random(1))
        self.assertEqual(checked(grid)[0], [])
        self.assertGreaterEqual(len(grid.placements), 2)

    def test_grid_limits_hold_the_first_word(self):
        self.assertIsNone(crossword.lay_out(["garden"], 1, 5, 5, random.Random(0)))
        grid = crossword.lay_out(["garden", "den"], 2, 6, 3, random.Random(0))
        self.assertTrue(grid.placements[0].vertical)
        self.assertLessEqual(grid.cols(), 3)

    def test_same_seed_same_layout(self):
        def layout(seed):
            grid = crossword.lay_out(WORD_SETS["stone"], 8, 9, 9, random.Random(seed))
            return grid.normalised()
        self.assertEqual(layout(11), layout(11))

    def test_crossing_cells_are_shared_by_two_words(self):
        grid = crossword.lay_out(WORD_SETS["garden"], 6, 9, 9, random.Random(5))
        placed = grid.normalised()
        for cell in grid.crossing_cells():
            owners = [p for p in placed if cell in p.cells()]
            self.assertEqual(sorted(p.vertical for p in owners), [False, True])


if __name__ == "__main__":
    unittest.main()

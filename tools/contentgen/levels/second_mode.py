"""Levels of the second game mode: grid levels with bees to collect and a
move limit.

Bees sit on distinct word cells, never on the first letter of a word (a bee
of the lower half uncovers that letter when it lands) nor on a crossing. The
first half of the bees fly in at the start; each later bee waits for the bee
half a count before it. The move limit is the fewest board words that
uncover every bee, plus the category's spare moves, and never more than the
level's word count: a level can always be won.
"""

import itertools
import random

from . import crossword
from .level import GRID, BoardWord, CollectItem, Level
from .generator import wheel_letters


def fewest_words_covering(words, cells):
    """The fewest words whose cells hold every cell of `cells`."""
    wanted = set(cells)
    covers = [wanted & set(w.cells()) for w in words]
    for count in range(1, len(words) + 1):
        for combo in itertools.combinations(range(len(words)), count):
            if set().union(*(covers[i] for i in combo)) >= wanted:
                return count
    return None


class SecondModeLevels:
    def __init__(self, plan, pool, blocked, seed):
        self.plan = plan
        self.pool = pool
        self.blocked = sorted(b for b in blocked if len(b) >= 3)
        self.seed = seed
        sm = plan.second_mode
        self.letters = sm.get("letters", [5])
        self.words = sm.get("words", [5])
        self.bees = sm.get("bees", [[3, 3]])
        self.spare = sm.get("spareMoves", [1])

    def _pick(self, values, k):
        return values[min(k, len(values) - 1)]

    def make(self, category_position, category, number):
        """Level `number` (from 1) of the category at 0-based position."""
        rng = random.Random(f"{self.seed}:second:{category.id}:{number}")
        letters = self._pick(self.letters, category_position)
        want = self._pick(self.words, category_position)
        low, high = self._pick(self.bees, category_position)
        share = (number - 1) / max(1, category.level_num - 1)
        bees = int(round(low + (high - low) * share))
        spare = self._pick(self.spare, category_position)
        level_id = f"gamecopy-{category.id}-{number:02d}"

        best = None
        tried = set()
        for _ in range(8):
            key = self.pool.take(letters, want + 2, 3, skip=tried, floor=self.plan.min_words)
            if key is None:
                break
            tried.add(key)
            found = self.pool.words(key, 3)
            base = rng.choice([w for w in found if len(w) == len(key)])
            others = sorted((w for w in found if w != base), key=lambda w: -(len(w) + rng.random() * 2))
            grid = crossword.lay_out([base] + others, want, self.plan.max_rows, self.plan.max_cols, rng)
            if grid is None:
                continue
            spots = self._bee_spots(grid)
            if len(grid.placements) < self.plan.min_words:
                continue
            if sum(map(len, spots)) >= bees and (best is None or len(grid.placements) > len(best[1].placements)):
                best = (key, grid, base, spots)
            if best and len(best[1].placements) >= want:
                break
        if best is None:
            raise RuntimeError(f"no set of {letters} letters is left for {level_id}")
        key, grid, base, spots = best
        self.pool.use(key)
        words = [BoardWord(p.word.upper(), p.vertical, p.row, p.col) for p in grid.normalised()]
        level = Level(level_id, GRID, base, words, grid.rows(), grid.cols(), number=number)
        self._place_bees(level, spots, bees, spare, rng)
        level.letters = wheel_letters(base, [w.word.lower() for w in words], self.blocked, rng).upper()
        return level

    def _bee_spots(self, grid):
        """Word cells a bee may take, grouped by word: no first letters, no
        crossings."""
        crossings = grid.crossing_cells()
        starts = set()
        spots = []
        placed = grid.normalised()
        for p in placed:
            starts.add(p.cells()[0])
        for p in placed:
            cells = [c for c in p.cells()[1:] if c not in crossings and c not in starts]
            if cells:
                spots.append(cells)
        return spots

    def _place_bees(self, level, spots, count, spare, rng):
        groups = [list(g) for g in spots]
        rng.shuffle(groups)
        cells = []
        # One bee a word first, so that the bees spread over the board.
        while len(cells) < count and any(groups):
            for g in groups:
                if g and len(cells) < count:
                    cells.append(g.pop(rng.randrange(len(g))))
        released = (len(cells) + 1) // 2
        level.collect_items = [
            CollectItem(i, r, c, -1 if i <= released else i - released)
            for i, (r, c) in enumerate(cells, start=1)]
        cover = fewest_words_covering(level.words, cells) or 0
        level.max_step = min(len(level.words), cover + spare)

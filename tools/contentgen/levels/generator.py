"""Chooses the wheel letters and the words of every level and lays them out.

Each level takes a base word of the level's letter count (its letters are
the wheel) whose letters no earlier level used, and picks the words to find
from the common words those letters spell. The letter count, the word count
and the share of long words follow the plan's curves.
"""

import math
import random

from . import crossword
from .level import GRID, LIST, BoardWord, Level
from .words import letter_key

# Grid levels try a few base words before settling for fewer words.
_BASE_TRIES = 6
# Qualifying keys weighed against each other for one level.
_CHOICES = 12


class Dither:
    """Turns a smooth curve into whole numbers whose running mean follows it."""

    def __init__(self):
        self.carry = 0.0

    def next(self, value):
        x = value + self.carry
        whole = int(math.floor(x + 0.5))
        self.carry = x - whole
        return whole


class BasePool:
    """Letter sets not used by any level yet, per letter count, in a shuffled
    but fixed order."""

    def __init__(self, index, rng):
        self.index = index
        self.free = {}
        self.used = set()
        self.rng = rng
        self._words = {}
        self._counts = {}

    def keys(self, length):
        if length not in self.free:
            keys = [k for k in self.index.bases(length) if k not in self.used]
            self.rng.shuffle(keys)
            self.free[length] = keys
        return self.free[length]

    def use(self, key):
        self.used.add(key)
        free = self.free.get(len(key))
        if free is not None and key in free:
            free.remove(key)

    def words(self, key, min_length):
        cached = self._words.get((key, min_length))
        if cached is None:
            cached = self.index.words_of(key, min_length)
            self._words[(key, min_length)] = cached
        return cached

    def counts(self, key, min_length):
        """How many words the key spells, and how many of them have five
        letters or more."""
        cached = self._counts.get((key, min_length))
        if cached is None:
            words = self.words(key, min_length)
            cached = (len(words), sum(1 for w in words if len(w) >= 5))
            self._counts[(key, min_length)] = cached
        return cached

    def take(self, length, need, min_length, long_need=0, skip=(), floor=1):
        """A free key whose words number at least `need`, of which `long_need`
        have five letters or more. Of the first few that qualify, the one with
        the fewest long words is taken, so that rich keys stay for the harder
        levels. The needs are eased down when no key meets them, but never
        below `floor` words; None when no key has that many."""
        keys = self.keys(length)
        counts = self.counts
        for want in range(need, floor - 1, -1):
            for long_want in range(long_need, -1, -1):
                fits = []
                for key in keys:
                    count, long_count = counts(key, min_length)
                    if count >= want and long_count >= long_want and key not in skip:
                        fits.append((long_count, len(fits), key))
                        if len(fits) >= _CHOICES:
                            break
                if fits:
                    return min(fits)[2]
        return None


def wheel_letters(base, board_words, blocked, rng):
    """The base word's letters in a wheel order that reads no offensive word
    anywhere around the wheel, either way round, and, where the letters allow
    it, no board word of three letters or more clockwise."""
    letters = list(base)
    longer = [w for w in board_words if len(w) >= 3]
    clean = None
    for _ in range(60):
        rng.shuffle(letters)
        order = "".join(letters)
        ring = order * 2
        if any(b in ring or b in ring[::-1] for b in blocked if len(b) <= len(order)):
            continue
        if not any(w in ring for w in longer):
            return order
        clean = clean or order
    return clean or "".join(letters)


class MainLevels:
    def __init__(self, plan, pool, blocked, seed):
        self.plan = plan
        self.pool = pool
        self.blocked = sorted(b for b in blocked if len(b) >= 3)
        self.seed = seed
        self.letters = Dither()
        self.words = Dither()

    def first_level(self):
        fl = self.plan.first_level
        words = [BoardWord(w["word"], w["vertical"], w["rowIndex"], w["colIndex"]) for w in fl["words"]]
        self.pool.use(letter_key(fl["letters"].lower()))
        return Level("main-0001", GRID, fl["letters"], words, fl["rowCount"], fl["colCount"], number=1)

    def make(self, n, position):
        """Level n, at 1-based `position` within its category."""
        plan = self.plan
        letters = max(3, min(7, self.letters.next(plan.letters.at(n))))
        want = max(2, self.words.next(plan.words.at(n)))
        min_length = 2 if n <= plan.two_letter_words_up_to else 3
        rng = random.Random(f"{self.seed}:main:{n}")
        kind = LIST if n >= plan.list_from and position in plan.list_positions else GRID
        level = None
        # When no free set of this many letters spells enough words, the level
        # takes one letter more.
        for count in range(letters, 8):
            if kind == LIST:
                level = self._list_level(n, count, want + plan.list_extra_words, min_length, rng)
            else:
                level = self._grid_level(n, count, max(want, plan.min_words), min_length, rng)
            if level:
                break
        if level is None:
            raise RuntimeError(f"no free set of {letters} to 7 letters spells {plan.min_words} words "
                               f"for level {n}")
        level.number = n
        self._coins(level, n, rng)
        level.letters = wheel_letters(level.letters, [w.word for w in level.words], self.blocked,
                                      rng).upper()
        for w in level.words:
            w.word = w.word.upper()
        return level

    def _ordered(self, key, min_length, rng, spread):
        """The base word first, then the others, longer ones first with a
        spread of random shuffling that narrows as levels get harder."""
        full = [w for w in self.pool.words(key, min_length) if len(w) == len(key)]
        base = rng.choice(full)
        others = [w for w in self.pool.words(key, min_length) if w != base]
        weighted = sorted(others, key=lambda w: -(len(w) + rng.random() * spread))
        return base, weighted

    def _grid_level(self, n, letters, want, min_length, rng):
        plan = self.plan
        long_need = int(plan.long_words.at(n))
        spread = plan.length_spread.at(n)
        slack = 1 if letters <= 4 else 2
        best = None
        tried = set()
        for _ in range(_BASE_TRIES):
            key = self.pool.take(letters, want + slack, min_length, long_need, tried, plan.min_words)
            if key is None:
                break
            tried.add(key)
            base, others = self._ordered(key, min_length, rng, spread)
            grid = crossword.lay_out([base] + others, want, plan.max_rows, plan.max_cols, rng)
            if grid is None:
                continue
            if best is None or len(grid.placements) > len(best[1].placements):
                best = (key, grid, base)
            if len(grid.placements) >= want:
                break
        if best is None or len(best[1].placements) < plan.min_words:
            return None
        key, grid, base = best
        self.pool.use(key)
        placed = grid.normalised()
        words = [BoardWord(p.word, p.vertical, p.row, p.col) for p in placed]
        return Level(f"main-{n:04d}", GRID, base, words, grid.rows(), grid.cols(),
                     crossings=grid.crossing_cells())

    def _list_level(self, n, letters, want, min_length, rng):
        want = min(want, self.plan.list_max_words)
        key = self.pool.take(letters, want, min_length, int(self.plan.long_words.at(n)),
                             floor=self.plan.min_words)
        if key is None:
            return None
        self.pool.use(key)
        base, others = self._ordered(key, min_length, rng, self.plan.length_spread.at(n))
        words = [BoardWord(w) for w in [base] + others[:want - 1]]
        return Level(f"main-{n:04d}", LIST, base, words)

    def _coins(self, level, n, rng):
        plan = self.plan
        if n < plan.coins_from:
            return
        if level.type == LIST:
            # Every letter of a list word with coins pays on every play, so
            # only the shortest word carries them.
            level.sorted_words()[0].award_coins = True
            return
        if rng.random() >= plan.coin_chance:
            return
        crossings = level.crossings or set()
        # Short words carry the coins: the glowworm booster looks for long
        # words without coins.
        for w in sorted(level.words, key=lambda w: (len(w.word), w.word)):
            free = [i for i, cell in enumerate(w.cells()) if cell not in crossings]
            if free:
                count = min(len(free), rng.randint(1, plan.coins_per_word))
                w.coins = sorted(rng.sample(free, count))
                return

"""Lays a level's words out as a connected crossword.

Every word after the first crosses a word already placed. A placement is
taken only when it keeps the grid clean: crossing letters agree, no cell is
shared by two words running the same way, nothing touches a new letter from
the side and the cells just before and after the word stay empty. So every
run of two or more letters on the finished grid is one of the placed words.
"""

import math
from dataclasses import dataclass

_ACROSS = 1
_DOWN = 2


@dataclass(frozen=True)
class Placement:
    word: str
    row: int
    col: int
    vertical: bool

    def cells(self):
        dr, dc = (1, 0) if self.vertical else (0, 1)
        return [(self.row + dr * i, self.col + dc * i) for i in range(len(self.word))]


class Crossword:
    """A grid being filled; coordinates may go negative until `normalised`."""

    def __init__(self, max_rows, max_cols):
        self.max_rows = max_rows
        self.max_cols = max_cols
        self.letters = {}
        self.ways = {}
        self.by_letter = {}
        self.placements = []
        self.bounds = None

    def rows(self):
        return self.bounds[1] - self.bounds[0] + 1 if self.bounds else 0

    def cols(self):
        return self.bounds[3] - self.bounds[2] + 1 if self.bounds else 0

    def place_first(self, word, vertical):
        if len(word) > (self.max_rows if vertical else self.max_cols):
            return False
        self._add(Placement(word, 0, 0, vertical))
        return True

    def candidates(self, word):
        """Every clean placement of `word` across the words already placed,
        as (placement, crossings, rows, cols), in a fixed order."""
        length = len(word)
        top, bottom, left, right = self.bounds
        max_rows, max_cols = self.max_rows, self.max_cols
        ways = self.ways
        seen = set()
        found = []
        for i, ch in enumerate(word):
            for (r, c) in self.by_letter.get(ch, ()):
                way = ways[(r, c)]
                # The size test is cheapest, so it comes before the rest.
                if way == _ACROSS:
                    row, col, vertical = r - i, c, True
                    rows = max(bottom, row + length - 1) - min(top, row) + 1
                    cols = right - left + 1
                elif way == _DOWN:
                    row, col, vertical = r, c - i, False
                    rows = bottom - top + 1
                    cols = max(right, col + length - 1) - min(left, col) + 1
                else:
                    continue
                if rows > max_rows or cols > max_cols:
                    continue
                spot = (row, col, vertical)
                if spot in seen:
                    continue
                seen.add(spot)
                crossings = self._crossings(word, row, col, vertical)
                if crossings:
                    found.append((Placement(word, row, col, vertical), crossings, rows, cols))
        return found

    def place(self, placement):
        self._add(placement)

    def _crossings(self, word, row, col, vertical):
        """How many letters the word would share with placed words, or 0 when
        the placement would break the grid (or share none, or all)."""
        length = len(word)
        dr, dc = (1, 0) if vertical else (0, 1)
        letters = self.letters
        if (row - dr, col - dc) in letters or (row + dr * length, col + dc * length) in letters:
            return 0
        way = _DOWN if vertical else _ACROSS
        ways = self.ways
        crossings = 0
        r, c = row, col
        for ch in word:
            have = letters.get((r, c))
            if have is not None:
                if have != ch or ways[(r, c)] & way:
                    return 0
                crossings += 1
            elif (r + dc, c + dr) in letters or (r - dc, c - dr) in letters:
                return 0
            r += dr
            c += dc
        return 0 if crossings == length else crossings

    def _add(self, placement):
        way = _DOWN if placement.vertical else _ACROSS
        for i, cell in enumerate(placement.cells()):
            if cell not in self.letters:
                self.letters[cell] = placement.word[i]
                self.by_letter.setdefault(placement.word[i], []).append(cell)
            self.ways[cell] = self.ways.get(cell, 0) | way
            r, c = cell
            if self.bounds is None:
                self.bounds = [r, r, c, c]
            else:
                b = self.bounds
                b[0], b[1], b[2], b[3] = min(b[0], r), max(b[1], r), min(b[2], c), max(b[3], c)
        self.placements.append(placement)

    def normalised(self):
        """The placements moved so that the grid starts at row 0, column 0."""
        top, _, left, _ = self.bounds
        return [Placement(p.word, p.row - top, p.col - left, p.vertical) for p in self.placements]

    def crossing_cells(self):
        top, _, left, _ = self.bounds
        return {(r - top, c - left) for (r, c), way in self.ways.items() if way == _ACROSS | _DOWN}


def _score(fit, rng):
    _, crossings, rows, cols = fit
    # Small, square grids read best on the board; crossings tie words together.
    return (max(rows, cols) * 12 + rows * cols - crossings * 4, rng.random())


def _bounds(words, want, max_rows, max_cols):
    """Grid sizes to try, smallest first: a size the words would fill well,
    then one more row or column at a time up to the limits."""
    chosen = sorted(words[:want], key=len, reverse=True)
    cells = sum(len(w) for w in chosen) - (len(chosen) - 1)
    side = max(len(words[0]), 3, math.ceil(math.sqrt(cells * 1.2)))
    rows = cols = side
    sizes = []
    while True:
        size = (min(rows, max_rows), min(cols, max_cols))
        if size not in sizes:
            sizes.append(size)
        if rows >= max_rows and cols >= max_cols:
            return sizes
        if cols <= rows and cols < max_cols:
            cols += 1
        else:
            rows += 1


def _fill(words, want, rows, cols, vertical_first, rng):
    grid = Crossword(rows, cols)
    if not grid.place_first(words[0], vertical_first):
        return grid
    remaining = len(words) - 1
    for word in words[1:]:
        placed = len(grid.placements)
        # Stop once the grid is full, or once it can no longer be.
        if placed >= want or placed + remaining < want:
            break
        remaining -= 1
        fits = grid.candidates(word)
        if fits:
            grid.place(min(fits, key=lambda f: _score(f, rng))[0])
    return grid


def lay_out(words, want, max_rows, max_cols, rng, attempts=2):
    """The smallest crossword found that holds `want` words taken in order
    of `words` (the first goes first and always stands), or failing that the
    one with most words. None when the first word fits in no grid."""
    best = None
    best_key = None
    for rows, cols in _bounds(words, want, max_rows, max_cols):
        for attempt in range(attempts):
            order = list(words[1:])
            if attempt:
                _shuffle_same_length(order, rng)
            grid = _fill([words[0]] + order, want, rows, cols, attempt % 2 == 1, rng)
            if not grid.placements:
                grid = _fill([words[0]] + order, want, rows, cols, attempt % 2 == 0, rng)
                if not grid.placements:
                    continue
            key = (len(grid.placements), -grid.rows() * grid.cols())
            if best_key is None or key > best_key:
                best, best_key = grid, key
            if len(grid.placements) >= want:
                return grid
    return best


def _shuffle_same_length(words, rng):
    """Shuffles words among those of the same length, keeping longer ones first."""
    groups = {}
    for w in words:
        groups.setdefault(len(w), []).append(w)
    words.clear()
    for length in sorted(groups, reverse=True):
        group = groups[length]
        rng.shuffle(group)
        words.extend(group)

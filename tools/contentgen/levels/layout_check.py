"""Checks a grid level's layout on its own terms, from the placed words only.

It shares no code with the layout builder, so a fault in one is caught by the
other.
"""

from collections import namedtuple

GridWord = namedtuple("GridWord", "word row col vertical")


def word_cells(w):
    dr, dc = (1, 0) if w.vertical else (0, 1)
    return [(w.row + dr * i, w.col + dc * i) for i in range(len(w.word))]


def check_grid(rows, cols, words):
    """Every fault of the layout as a sentence; an empty list when the grid is
    sound. `words` holds GridWord entries."""
    problems = []
    if rows < 1 or cols < 1:
        return [f"the grid is {rows} by {cols}; it needs at least one row and one column"]
    if not words:
        return ["the grid has no words"]

    texts = [w.word for w in words]
    for text in sorted({t for t in texts if texts.count(t) > 1}):
        problems.append(f"'{text}' stands on the board more than once")

    letters = {}
    owners = {}
    for index, w in enumerate(words):
        if len(w.word) < 2:
            problems.append(f"'{w.word}' is shorter than two letters")
        cells = word_cells(w)
        if any(not (0 <= r < rows and 0 <= c < cols) for r, c in cells):
            problems.append(f"'{w.word}' at row {w.row}, column {w.col} runs outside the "
                            f"{rows} by {cols} grid")
            continue
        for i, cell in enumerate(cells):
            have = letters.get(cell)
            if have is not None and have != w.word[i]:
                other = words[next(o for o in owners[cell])].word
                problems.append(f"'{w.word}' and '{other}' disagree at row {cell[0]}, column {cell[1]} "
                                f"({w.word[i]} against {have})")
                continue
            for o in owners.get(cell, ()):
                if words[o].vertical == w.vertical:
                    problems.append(f"'{w.word}' and '{words[o].word}' overlap along the same line "
                                    f"at row {cell[0]}, column {cell[1]}")
            letters[cell] = w.word[i]
            owners.setdefault(cell, []).append(index)
    if problems:
        return problems

    problems.extend(_stray_runs(rows, cols, letters, words))
    problems.extend(_connection(words, owners))
    for r in range(rows):
        if not any((r, c) in letters for c in range(cols)):
            problems.append(f"row {r} holds no letter")
    for c in range(cols):
        if not any((r, c) in letters for r in range(rows)):
            problems.append(f"column {c} holds no letter")
    return problems


def _stray_runs(rows, cols, letters, words):
    """Runs of two or more letters that are not exactly a placed word: words
    touching side by side, or a word lengthened by a neighbouring letter."""
    placed = {(w.row, w.col, w.vertical, len(w.word)) for w in words}
    problems = []
    for vertical in (False, True):
        outer, inner = (cols, rows) if vertical else (rows, cols)
        for a in range(outer):
            b = 0
            while b < inner:
                cell = (b, a) if vertical else (a, b)
                if cell not in letters:
                    b += 1
                    continue
                start = b
                text = ""
                while b < inner and ((b, a) if vertical else (a, b)) in letters:
                    text += letters[(b, a) if vertical else (a, b)]
                    b += 1
                if len(text) < 2:
                    continue
                r, c = (start, a) if vertical else (a, start)
                if (r, c, vertical, len(text)) not in placed:
                    way = "down" if vertical else "across"
                    problems.append(f"the letters {text} {way} from row {r}, column {c} "
                                    f"are not a board word")
    return problems


def _connection(words, owners):
    links = {i: set() for i in range(len(words))}
    for shared in owners.values():
        for i in shared:
            links[i].update(shared)
    seen = {0}
    todo = [0]
    while todo:
        for j in links[todo.pop()]:
            if j not in seen:
                seen.add(j)
                todo.append(j)
    apart = sorted(words[i].word for i in range(len(words)) if i not in seen)
    if apart:
        return [f"the words {', '.join(apart)} do not connect to '{words[0].word}'"]
    return []


def render(rows, cols, words, blank="."):
    """The grid as text lines, for reports and failures."""
    grid = [[blank] * cols for _ in range(rows)]
    for w in words:
        for i, (r, c) in enumerate(word_cells(w)):
            if 0 <= r < rows and 0 <= c < cols:
                grid[r][c] = w.word[i]
    return [" ".join(line) for line in grid]

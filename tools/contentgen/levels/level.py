"""One level as the builder makes it, and its level file.

The level file is the JSON object the game's level record reads: "id",
"type" (0 grid, 1 list), "letters" (the wheel in order), "words" and, on a
grid, "rowCount" and "colCount". A grid word carries "word", "vertical",
"rowIndex" and "colIndex" of its first letter and "coinIndices" (letter
positions within the word that carry a coin); a list word carries "word" and
"awardCoins". Keys a board kind does not read are left out (they would read
as false, 0 and empty anyway).

Letters and words are upper case, the same case on the wheel and the board:
the game keeps found words as spelled and compares them case-sensitively, and
the first level's hand guide looks for "ON", "TON" and "TO" as written.
"""

import json
from dataclasses import dataclass, field

GRID = 0
LIST = 1


@dataclass
class BoardWord:
    word: str
    vertical: bool = False
    row: int = 0
    col: int = 0
    coins: list = field(default_factory=list)
    award_coins: bool = False

    def cells(self):
        dr, dc = (1, 0) if self.vertical else (0, 1)
        return [(self.row + dr * i, self.col + dc * i) for i in range(len(self.word))]


@dataclass
class CollectItem:
    index: int
    row: int
    col: int
    pre_index: int
    coin: int = 0


@dataclass
class Level:
    id: str
    type: int
    letters: str
    words: list
    rows: int = 0
    cols: int = 0
    number: int = 0
    collect_items: list = None
    max_step: int = 0
    # Cells shared by two words; known while the level is being built.
    crossings: set = None

    def sorted_words(self):
        # The order the game's level record sorts into: shorter first, then
        # alphabetical.
        return sorted(self.words, key=lambda w: (len(w.word), w.word))


def word_object(level, w):
    if level.type == GRID:
        return {"word": w.word, "vertical": w.vertical, "rowIndex": w.row, "colIndex": w.col,
                "coinIndices": list(w.coins)}
    return {"word": w.word, "awardCoins": w.award_coins}


def level_object(level):
    data = {"id": level.id, "type": level.type, "letters": level.letters,
            "words": [word_object(level, w) for w in level.sorted_words()]}
    if level.type == GRID:
        data["rowCount"] = level.rows
        data["colCount"] = level.cols
    if level.collect_items is not None:
        data["ExistCollectItemData"] = True
        data["MaxStep"] = level.max_step
        data["CollectItemInfo"] = [
            {"CollectIndex": c.index, "CollectItemRow": c.row, "CollectItemCol": c.col,
             "CollectPreItemIndex": c.pre_index, "CollectItemCoin": c.coin}
            for c in level.collect_items]
    return data


def level_text(level):
    return (json.dumps(level_object(level), separators=(",", ":")) + "\n").encode("ascii")


def render(level):
    """The level as text lines: the grid with dots for empty cells, or the
    list of words; coin cells are marked with '*' after the grid."""
    if level.type != GRID:
        return [" ".join(("$" if w.award_coins else "") + w.word for w in level.sorted_words())]
    grid = [["."] * level.cols for _ in range(level.rows)]
    for w in level.words:
        for i, (r, c) in enumerate(w.cells()):
            grid[r][c] = w.word[i]
    lines = [" ".join(row) for row in grid]
    coins = [f"{w.word}[{','.join(str(i) for i in w.coins)}]" for w in level.sorted_words() if w.coins]
    if coins:
        lines.append("coins: " + " ".join(coins))
    return lines

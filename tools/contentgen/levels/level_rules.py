"""The rules one level file must keep, and the difficulty curve of the set."""

import re
from dataclasses import dataclass, field

from .layout_check import GridWord, check_grid, word_cells

_COLOUR_RE = re.compile(r"#[0-9A-Fa-f]{6}")
_WORD_RE = re.compile(r"[A-Z]+")

_GRID_WORD_KEYS = {"word": str, "vertical": bool, "rowIndex": int, "colIndex": int, "coinIndices": list}
_LIST_WORD_KEYS = {"word": str, "awardCoins": bool}
_LEVEL_KEYS = {"id", "type", "letters", "words", "rowCount", "colCount"}
_SECOND_MODE_KEYS = {"ExistCollectItemData", "MaxStep", "CollectItemInfo"}
_ITEM_KEYS = ("CollectIndex", "CollectItemRow", "CollectItemCol", "CollectPreItemIndex", "CollectItemCoin")


def is_colour(text):
    return bool(_COLOUR_RE.fullmatch(text))


def _is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _is(value, kind):
    return _is_int(value) if kind is int else isinstance(value, kind)


@dataclass
class Rules:
    min_levels: int = 3000
    min_letters: int = 3
    max_letters: int = 7
    two_letter_words_up_to: int = 20
    min_words: int = 3
    first_level: dict = field(default_factory=dict)
    window: int = 100
    # How far a window's mean may fall below the one before it.
    letters_slack: float = 0.05
    words_slack: float = 0.4
    length_slack: float = 0.15


@dataclass
class LevelStats:
    where: str
    letters: int
    words: int
    mean_length: float


class LevelChecker:
    def __init__(self, valid_words, blocked, rules, report):
        self.valid = valid_words
        self.blocked = sorted(blocked)
        self.rules = rules
        self.report = report
        self.ids = {}

    def _fault(self, where, rule, detail):
        self.report.add(where, rule, detail)

    def check_main(self, name, number, data):
        where = self._where(name, data)
        if not self._format(where, data, allowed=_LEVEL_KEYS):
            return None
        min_length = 2 if number <= self.rules.two_letter_words_up_to else 3
        words = self._words(where, data, min_length)
        if number == 1:
            self._first_level(where, data)
        if not words:
            return None
        mean = sum(len(w) for w in words) / len(words)
        return LevelStats(where, len(data["letters"]), len(words), mean)

    def check_second_mode(self, name, data):
        where = self._where(name, data)
        if not self._format(where, data, allowed=_LEVEL_KEYS | _SECOND_MODE_KEYS):
            return
        if data["type"] != 0:
            self._fault(where, "format", "second-mode levels are grid levels (type 0)")
            return
        if not self._words(where, data, 3):
            return
        self._collect_items(where, data)

    def check_ids(self):
        for level_id, places in sorted(self.ids.items()):
            if len(places) > 1:
                self._fault(places[1], "id", f"the id '{level_id}' is also the id of {places[0]}")

    def _where(self, name, data):
        level_id = data.get("id") if isinstance(data, dict) else None
        return f"{name} ({level_id})" if isinstance(level_id, str) else name

    def _format(self, where, data, allowed):
        """The keys and types of the level file; false when the rest of the
        checks cannot run."""
        if not isinstance(data, dict):
            self._fault(where, "format", "the level file is not a JSON object")
            return False
        sound = True
        for key in sorted(set(data) - allowed):
            self._fault(where, "format", f"the key \"{key}\" is no level key")
        if not isinstance(data.get("id"), str) or not data["id"]:
            self._fault(where, "format", "\"id\" must be a non-empty text")
            sound = False
        else:
            self.ids.setdefault(data["id"], []).append(where)
        kind = data.get("type")
        if not _is_int(kind) or kind not in (0, 1):
            self._fault(where, "format", "\"type\" must be 0 (grid) or 1 (list)")
            return False
        letters = data.get("letters")
        low, high = self.rules.min_letters, self.rules.max_letters
        if not isinstance(letters, str) or not re.fullmatch(rf"[A-Z]{{{low},{high}}}", letters):
            self._fault(where, "letters", f"\"letters\" must be {low} to {high} capital letters A to Z")
            sound = False
        words = data.get("words")
        if not isinstance(words, list) or not words or not all(isinstance(w, dict) for w in words):
            self._fault(where, "format", "\"words\" must be a non-empty list of word objects")
            return False
        keys = _GRID_WORD_KEYS if kind == 0 else _LIST_WORD_KEYS
        for i, w in enumerate(words):
            for key, key_kind in keys.items():
                if key not in w or not _is(w[key], key_kind):
                    self._fault(where, "format", f"word {i + 1} needs \"{key}\" as a {key_kind.__name__}")
                    sound = False
            for key in sorted(set(w) - set(keys)):
                self._fault(where, "format", f"word {i + 1} holds \"{key}\", which this board kind does not read")
        if kind == 0:
            for key in ("rowCount", "colCount"):
                if not _is_int(data.get(key)) or data[key] < 1:
                    self._fault(where, "format", f"a grid level needs \"{key}\" of 1 or more")
                    sound = False
        else:
            for key in ("rowCount", "colCount"):
                if key in data:
                    self._fault(where, "format", f"a list level holds \"{key}\", which it does not read")
        return sound

    def _words(self, where, data, min_length):
        letters = data["letters"]
        texts = [w["word"] for w in data["words"]]
        sound = True
        if len(texts) < self.rules.min_words:
            self._fault(where, "words",
                        f"the level has {len(texts)} words; it needs at least {self.rules.min_words}")
        for text in texts:
            if not _WORD_RE.fullmatch(text):
                self._fault(where, "word", f"'{text}' is not written in capital letters A to Z")
                sound = False
                continue
            if len(text) < min_length:
                self._fault(where, "length", f"'{text}' is shorter than {min_length} letters")
            if not _spelled(text, letters):
                self._fault(where, "spelled", f"'{text}' cannot be spelled from the wheel {letters}")
            if text.lower() in self.blocked:
                self._fault(where, "offensive", f"'{text}' is on the blocklist")
            elif text.lower() not in self.valid:
                self._fault(where, "valid", f"'{text}' is not in the valid-word set")
        for text in sorted({t for t in texts if texts.count(t) > 1}):
            self._fault(where, "unique", f"'{text}' stands in the level more than once")
        ring = (letters * 2).lower()
        for bad in self.blocked:
            if len(bad) <= len(letters) and (bad in ring or bad in ring[::-1]):
                self._fault(where, "offensive", f"the wheel {letters} reads '{bad}'")
        if not sound:
            return None
        if data["type"] == 0:
            self._grid(where, data)
        return texts

    def _grid(self, where, data):
        words = [GridWord(w["word"], w["rowIndex"], w["colIndex"], w["vertical"]) for w in data["words"]]
        for problem in check_grid(data["rowCount"], data["colCount"], words):
            self._fault(where, "layout", problem)
        for w in data["words"]:
            coins = w["coinIndices"]
            if not all(_is_int(i) and 0 <= i < len(w["word"]) for i in coins):
                self._fault(where, "coins", f"'{w['word']}' has coin positions outside the word")
            elif len(set(coins)) != len(coins):
                self._fault(where, "coins", f"'{w['word']}' names a coin position twice")

    def _first_level(self, where, data):
        plan = self.rules.first_level
        if not plan:
            return
        if data["letters"] != plan["letters"]:
            self._fault(where, "first level", f"the wheel is {data['letters']}; the hand guide needs {plan['letters']}")
        want = sorted((w["word"], w["vertical"], w["rowIndex"], w["colIndex"]) for w in plan["words"])
        have = sorted((w.get("word"), w.get("vertical"), w.get("rowIndex"), w.get("colIndex"))
                      for w in data["words"])
        if data["type"] != 0 or have != want:
            self._fault(where, "first level", "the board differs from the hand guide's first level")

    def _collect_items(self, where, data):
        items = data.get("CollectItemInfo")
        if data.get("ExistCollectItemData") is not True:
            self._fault(where, "bees", "\"ExistCollectItemData\" must be true: the mode expects an item list")
        if not _is_int(data.get("MaxStep")) or data["MaxStep"] < 1:
            self._fault(where, "bees", "\"MaxStep\" must be a whole number of 1 or more")
            return
        if not isinstance(items, list) or not items or not all(isinstance(i, dict) for i in items):
            self._fault(where, "bees", "\"CollectItemInfo\" must be a non-empty list of items")
            return
        for n, item in enumerate(items, start=1):
            for key in _ITEM_KEYS:
                if not _is_int(item.get(key)):
                    self._fault(where, "bees", f"item {n} needs the whole number \"{key}\"")
                    return
        indices = [i["CollectIndex"] for i in items]
        if sorted(indices) != list(range(1, len(items) + 1)):
            self._fault(where, "bees", "the items must be numbered 1 to their count")
        cells = [(i["CollectItemRow"], i["CollectItemCol"]) for i in items]
        if len(set(cells)) != len(cells):
            self._fault(where, "bees", "two items share a cell")
        words = [GridWord(w["word"], w["rowIndex"], w["colIndex"], w["vertical"]) for w in data["words"]]
        board = {cell for w in words for cell in word_cells(w)}
        for cell in cells:
            if cell not in board:
                self._fault(where, "bees", f"the item at row {cell[0]}, column {cell[1]} is on no word")
        pre = {i["CollectIndex"]: i["CollectPreItemIndex"] for i in items}
        for index, before in sorted(pre.items()):
            seen = {index}
            while before != -1:
                if before not in pre or before in seen:
                    self._fault(where, "bees", f"item {index} waits for an item that never comes")
                    break
                seen.add(before)
                before = pre[before]
        cover = _fewest_cover(words, set(cells))
        if cover is not None and not cover <= data["MaxStep"] <= len(words):
            self._fault(where, "bees", f"\"MaxStep\" {data['MaxStep']} must lie between {cover}, the fewest "
                                       f"words that uncover every item, and the word count {len(words)}")


def _spelled(text, letters):
    pool = list(letters)
    for ch in text:
        if ch not in pool:
            return False
        pool.remove(ch)
    return True


def _fewest_cover(words, cells):
    best = None
    count = len(words)
    for mask in range(1, 1 << count):
        size = bin(mask).count("1")
        if best is not None and size >= best:
            continue
        covered = set()
        for i in range(count):
            if mask >> i & 1:
                covered.update(word_cells(words[i]))
        if cells <= covered:
            best = size
    return best


def check_curve(stats, rules, report):
    """Difficulty rises smoothly: the letter count moves by at most one from
    level to level and never falls two below its highest so far; window by
    window the mean letter count, word count and word length do not fall."""
    stats = [s for s in stats if s is not None]
    top = 0
    for before, now in zip(stats, stats[1:]):
        if abs(now.letters - before.letters) > 1:
            report.add(now.where, "curve", f"the wheel jumps from {before.letters} to {now.letters} letters")
        top = max(top, before.letters)
        if now.letters < top - 1:
            report.add(now.where, "curve", f"{now.letters} letters after levels of {top}")
    size = rules.window
    windows = [stats[i:i + size] for i in range(0, len(stats) - size + 1, size)]
    measures = (("letters", rules.letters_slack), ("words", rules.words_slack),
                ("mean_length", rules.length_slack))
    for earlier, later in zip(windows, windows[1:]):
        for name, slack in measures:
            a = sum(getattr(s, name) for s in earlier) / len(earlier)
            b = sum(getattr(s, name) for s in later) / len(later)
            if b < a - slack:
                report.add(later[0].where, "curve",
                           f"the mean {name.replace('_', ' ')} falls from {a:.2f} to {b:.2f} "
                           f"over the {size} levels from here")

"""Word lists for the level builder: the filters, and an index that finds
every word spelled from a set of wheel letters.

Words are kept lower case here; level files carry them upper case.
"""

import re
from pathlib import Path

SYSTEM_COMMON_WORDS = "/usr/share/dict/american-english-small"
SYSTEM_VALID_WORDS = "/usr/share/dict/american-english"

_PLAIN_RE = re.compile(r"[a-z]{2,}")
_VOWEL_RE = re.compile(r"[aeiouy]")
_ROMAN_RE = re.compile(r"m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})")
# Real words that also read as Roman numerals.
_ROMAN_WORDS = frozenset({"mix", "mi", "xi"})


def read_word_file(path):
    """A word file of ours: one word a line, '#' starts a comment line."""
    words = set()
    for line in Path(path).read_text(encoding="utf-8").split("\n"):
        word = line.strip()
        if word and not word.startswith("#"):
            words.add(word.lower())
    return words


def read_system_list(path):
    return Path(path).read_text(encoding="utf-8").split("\n")


def is_plain_word(word):
    """Lower-case a to z only (so no names, no possessives), two letters or
    more, a vowel somewhere (letter runs such as "mph" are abbreviations), and
    not a Roman numeral."""
    if not _PLAIN_RE.fullmatch(word) or not _VOWEL_RE.search(word):
        return False
    return not (_ROMAN_RE.fullmatch(word) and word not in _ROMAN_WORDS)


def filter_words(lines, excluded):
    """The plain words of `lines` without `excluded`, sorted and unique."""
    words = {line.strip() for line in lines}
    return sorted(w for w in words if is_plain_word(w) and w not in excluded)


def letter_key(word):
    return "".join(sorted(word))


def sub_keys(key):
    """Every distinct sorted sub-multiset of the sorted letters `key`, the
    empty one left out."""
    groups = []
    for ch in sorted(set(key)):
        groups.append((ch, key.count(ch)))
    keys = [""]
    for ch, count in groups:
        keys = [k + ch * n for k in keys for n in range(count + 1)]
    return [k for k in keys if k]


def spells(word, letters):
    """Whether `word` uses each letter no more often than `letters` holds it."""
    pool = list(letters)
    for ch in word:
        if ch not in pool:
            return False
        pool.remove(ch)
    return True


class WordIndex:
    """The common words that may stand on a board, grouped by their sorted
    letters, so that the words of a wheel are a few lookups away."""

    def __init__(self, common_words, valid_words, board_excluded):
        valid = set(valid_words)
        self.valid = valid
        self.by_key = {}
        for word in sorted(set(common_words)):
            if word in board_excluded or word not in valid or not is_plain_word(word):
                continue
            self.by_key.setdefault(letter_key(word), []).append(word)

    def words_of(self, key, min_length):
        """The board words spelled from the sorted letters `key`, longest
        first, then alphabetical."""
        found = []
        for sub in sub_keys(key):
            if len(sub) >= min_length:
                found.extend(self.by_key.get(sub, ()))
        found.sort(key=lambda w: (-len(w), w))
        return found

    def bases(self, length):
        """The sorted letter keys of `length` letters that some common word
        spells, in sorted order."""
        return sorted(k for k in self.by_key if len(k) == length)

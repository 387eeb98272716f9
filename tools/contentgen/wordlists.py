"""The word lists: the valid-word set the game reads, and a smaller list of
common words for building levels.

Both come from the system's English word lists, kept to plain lower-case
words: entries with capitals (names), apostrophes or accents go, as do single
letters, Roman numerals, letter runs without a vowel (abbreviations such as
"mph") and the abbreviations and offensive words listed under
content/wordlists/.
"""

import re
from pathlib import Path

SYSTEM_WORDS = "/usr/share/dict/american-english"
SYSTEM_COMMON_WORDS = "/usr/share/dict/american-english-small"

_PLAIN_RE = re.compile(r"[a-z]{2,}")
_VOWEL_RE = re.compile(r"[aeiouy]")
_ROMAN_RE = re.compile(r"m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})")
# Words that happen to read as Roman numerals.
_ROMAN_WORDS = frozenset({"mix", "mi", "xi"})


def read_word_file(path, problems):
    """A filter list: one word a line, '#' starts a comment line."""
    words = set()
    try:
        lines = Path(path).read_text(encoding="utf-8").split("\n")
    except OSError as error:
        problems.add(str(path), f"cannot read the word file: {error.strerror}")
        return words
    for number, line in enumerate(lines, start=1):
        word = line.strip()
        if not word or word.startswith("#"):
            continue
        if not re.fullmatch(r"[a-z]+", word):
            problems.add(f"{path}:{number}", f"'{word}' is not a lower-case word")
            continue
        words.add(word)
    return words


def is_plain_word(word):
    if not _PLAIN_RE.fullmatch(word) or not _VOWEL_RE.search(word):
        return False
    return not (_ROMAN_RE.fullmatch(word) and word not in _ROMAN_WORDS)


def filter_words(lines, excluded):
    """The plain words of `lines`, without `excluded`, sorted and unique."""
    words = {line.strip() for line in lines}
    return sorted(word for word in words if is_plain_word(word) and word not in excluded)


def read_system_list(path, problems):
    try:
        return Path(path).read_text(encoding="utf-8").split("\n")
    except OSError as error:
        problems.add(path, f"cannot read the system word list ({error.strerror}); "
                           "install wamerican and wamerican-small (scripts/install-deps.sh)")
        return []


def word_list_text(words):
    # No line feed after the last word: the game's loader would make an empty
    # word out of it.
    return "\n".join(words).encode("utf-8")

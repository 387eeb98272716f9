"""The seven configuration tables: their columns, the authored CSV files and
the shipped text the game reads.

The game splits the shipped text at commas with no quoting and expects every
row, the last one included, to end in CR LF, so the authored cells are held
to a strict form here: no quotes, no blanks around a value, plain decimal
numbers. A looser cell would still load in the game, but differently from
what its author meant.
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

import source_lines

INT32_MIN, INT32_MAX = -(2 ** 31), 2 ** 31 - 1
FLOAT32_MAX = 3.4028234663852886e38

INT, DECIMAL, FLAG, TEXT = "int", "decimal", "flag", "text"


@dataclass(frozen=True)
class Table:
    name: str        # resource name under databin/, also the file stem
    columns: tuple   # (field name, kind) pairs in the game's column order
    key: str | None  # the field the game keys its hash table by, if any


TABLES = (
    Table("DailyItem", (
        ("m_day", INT), ("m_prizeType_1", INT), ("m_prizeId_1", INT), ("m_prizeNum_1", INT),
        ("m_discount_1", DECIMAL), ("m_prizeType_2", INT), ("m_prizeId_2", INT),
        ("m_prizeNum_2", INT), ("m_discount_2", DECIMAL)), "m_day"),
    Table("PropsPriceItem", (("m_propsId", INT), ("m_propsPrice", INT)), "m_propsId"),
    Table("storeItem", (
        ("m_id", INT), ("m_golden", INT), ("m_oldPrice", DECIMAL), ("m_realPrice", DECIMAL),
        ("m_removeAds", FLAG), ("m_itemIDInStore", TEXT), ("m_item1_id", INT),
        ("m_item1_count", INT), ("m_item2_id", INT), ("m_item2_count", INT)), "m_id"),
    Table("questsItem", (
        ("m_id", INT), ("m_type", INT), ("m_content", INT), ("m_contnyNum", INT),
        ("m_count", INT), ("m_prize_1", INT), ("m_prize_num_1", INT), ("m_prize_2", INT),
        ("m_prize_num_2", INT)), "m_id"),
    # The game keeps this one as a list and allows repeated ids; our content
    # does not, so that every id and every file name means one picture.
    Table("imageItem", (("m_id", INT), ("m_url", TEXT)), "m_id"),
    Table("categoryItem", (
        ("m_id", INT), ("m_openLevel", INT), ("m_cateBg", INT), ("m_lineImg", INT),
        ("m_levelNum", INT), ("m_levelIndexNum", INT), ("m_path", TEXT)), "m_id"),
    Table("gameCopyItem", (
        ("m_id", INT), ("m_categoryId", INT), ("m_levelIndex", INT), ("m_bgImg", INT),
        ("m_level", INT), ("m_prizeType_1", INT), ("m_prizeNum_1", INT),
        ("m_prizeType_2", INT), ("m_prizeNum_2", INT)), "m_id"),
)

TABLES_BY_NAME = {table.name: table for table in TABLES}

_INT_RE = re.compile(r"-?[0-9]+")
_DECIMAL_RE = re.compile(r"-?[0-9]+(\.[0-9]+)?")
_TEXT_RE = re.compile(r"[\x21-\x7e]*")  # printable ASCII without blanks


@dataclass
class Row:
    line: int                # line number in the authored file, from 1
    cells: list              # the cell texts as authored
    values: dict = field(default_factory=dict)  # field name -> parsed value


@dataclass
class LoadedTable:
    table: Table
    path: str
    rows: list               # data rows (the header is not among them)

    def where(self, row):
        return f"{self.path}:{row.line}"

    def by_key(self):
        return {row.values[self.table.key]: row for row in self.rows if self.table.key in row.values}


def parse_cell(kind, text):
    """Returns (value, None) or (None, reason)."""
    if kind == INT:
        if not _INT_RE.fullmatch(text):
            return None, f"'{text}' is not a whole number in plain decimal digits"
        value = int(text)
        if not INT32_MIN <= value <= INT32_MAX:
            return None, f"{text} does not fit a 32-bit signed integer"
        return value, None
    if kind == DECIMAL:
        if not _DECIMAL_RE.fullmatch(text):
            return None, f"'{text}' is not a decimal number like 4.99 or -1"
        value = float(text)
        if abs(value) > FLOAT32_MAX:
            return None, f"{text} does not fit a 32-bit float"
        return value, None
    if kind == FLAG:
        # The game reads only "0" as false; anything else, even " 0", is true.
        if text not in ("0", "1"):
            return None, f"'{text}' is not a flag; write 0 or 1"
        return text == "1", None
    if kind == TEXT:
        if not _TEXT_RE.fullmatch(text):
            return None, f"'{text}' holds blanks, quotes or characters outside printable ASCII"
        if '"' in text:
            return None, f"'{text}' holds a quotation mark, which the game would keep as part of the text"
        return text, None
    raise ValueError(f"unknown cell kind {kind}")


def read_table(table, path, problems):
    """Reads and checks one authored CSV file. Returns a LoadedTable, or None
    when the file cannot be read at all."""
    shown = str(path)
    text = source_lines.read_text(path, problems, "table")
    if text is None:
        return None
    if text.startswith("\ufeff"):
        problems.add(shown, "the table starts with a byte order mark, which the game would read into the first cell")
        return None
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    lines = [line[:-1] if line.endswith("\r") else line for line in lines]
    if not lines:
        problems.add(shown, "the table is empty; row 0 must be the header")
        return None
    header = tuple(lines[0].split(","))
    expected = tuple(name for name, _ in table.columns)
    if header != expected:
        problems.add(f"{shown}:1", f"the header must be {','.join(expected)}")
    loaded = LoadedTable(table, shown, [])
    for number, line in enumerate(lines[1:], start=2):
        row = Row(number, line.split(","))
        loaded.rows.append(row)
        where = f"{shown}:{number}"
        if "\r" in line:
            problems.add(where, "a carriage return inside the row would start a new row in the game")
            continue
        if len(row.cells) != len(table.columns):
            problems.add(where, f"{len(row.cells)} cells, the table has {len(table.columns)} columns")
            continue
        for (name, kind), cell in zip(table.columns, row.cells):
            value, reason = parse_cell(kind, cell)
            if reason:
                problems.add(where, f"{name}: {reason}")
            else:
                row.values[name] = value
    if not loaded.rows:
        problems.add(shown, "the table has a header but no data rows")
    if table.key:
        seen = {}
        for row in loaded.rows:
            key = row.values.get(table.key)
            if key is None:
                continue
            if key in seen:
                problems.add(loaded.where(row), f"{table.key} {key} repeats the row on line {seen[key]}; "
                                                "the game stops loading the table at a repeated key")
            else:
                seen[key] = row.line
    return loaded


def shipped_text(loaded):
    """The table as the game reads it: the authored cells, every row ending in CR LF."""
    header = ",".join(name for name, _ in loaded.table.columns)
    lines = [header] + [",".join(row.cells) for row in loaded.rows]
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def read_all(folder, problems):
    """Reads the seven tables from `folder`; returns {name: LoadedTable}."""
    result = {}
    for table in TABLES:
        loaded = read_table(table, Path(folder) / f"{table.name}.csv", problems)
        if loaded is not None:
            result[table.name] = loaded
    return result

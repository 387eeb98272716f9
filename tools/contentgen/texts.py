"""The text table: a plain source of "index<TAB>English" lines, written out
as the spreadsheet XML document the game reads.

The game looks a text up by its row's position among the data rows, not by
the index cell, so the source must number its rows 0, 1, 2, ... without
gaps; row 0 is never shown. The reader takes a row's first child node as the
index cell and the second as the text cell, and a worksheet's first child as
its table, so the document has no comments and nothing before the Table.
"""

import re
from xml.sax.saxutils import escape

import source_lines

TEXT_COLUMNS = 8
_LINE_RE = re.compile(r"(-?[0-9]+)\t(.*)")
# Characters XML 1.0 cannot carry, even escaped.
_BAD_XML_RE = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")


def read_source(path, problems):
    """Returns the texts in index order, or None when the file is unreadable."""
    shown = str(path)
    lines = source_lines.read_lines(path, problems, "text source")
    if lines is None:
        return None
    texts = []
    for number, line in lines:
        where = f"{shown}:{number}"
        match = _LINE_RE.fullmatch(line)
        if not match:
            problems.add(where, "a text line is an index, one tab and the English text")
            continue
        index, english = int(match.group(1)), match.group(2)
        if index != len(texts):
            problems.add(where, f"index {index} out of order: the game finds a text by its row position, "
                                f"so this row must be {len(texts)}")
        if not english.strip():
            problems.add(where, f"text {index} is empty")
        if english != english.strip():
            problems.add(where, f"text {index} has blanks at its ends")
        if "\t" in english or _BAD_XML_RE.search(english):
            problems.add(where, f"text {index} holds a tab or a control character")
        texts.append(english)
    if not texts:
        problems.add(shown, "the text source holds no texts")
    return texts


def _cell(kind, value):
    return f'<Cell><Data ss:Type="{kind}">{escape(value)}</Data></Cell>'


def spreadsheet_xml(texts, sheet_name="language"):
    """The XML Spreadsheet 2003 document: a header row, then one row per text
    with its index and the text in all eight text columns (English in each
    until translations exist)."""
    columns = TEXT_COLUMNS + 1
    rows = ['   <Row>' + _cell("String", "index")
            + "".join(_cell("String", f"text_{n}") for n in range(1, TEXT_COLUMNS + 1)) + "</Row>"]
    for index, text in enumerate(texts):
        rows.append("   <Row>" + _cell("Number", str(index)) + _cell("String", text) * TEXT_COLUMNS + "</Row>")
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<?mso-application progid="Excel.Sheet"?>',
        '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"',
        ' xmlns:o="urn:schemas-microsoft-com:office:office"',
        ' xmlns:x="urn:schemas-microsoft-com:office:excel"',
        ' xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">',
        f' <Worksheet ss:Name="{escape(sheet_name)}">',
        f'  <Table ss:ExpandedColumnCount="{columns}" ss:ExpandedRowCount="{len(rows)}"'
        ' x:FullColumns="1" x:FullRows="1">',
        *rows,
        "  </Table>",
        " </Worksheet>",
        "</Workbook>",
        "",
    ]
    return "\n".join(lines).encode("utf-8")

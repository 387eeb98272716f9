import unittest
import xml.etree.ElementTree as ET

import support
import texts
from problems import Problems

NS = "{urn:schemas-microsoft-com:office:spreadsheet}"


def game_lookup(document):
    """Reads the document the way the game's text table does: every
    Worksheet's first child is the table, a Row's first child the index cell
    and its second child the text cell, a row whose index is "index" is a
    header, and a text id is the position among the other rows. Comments
    and processing instructions count as child nodes, as they do there."""
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True, insert_pis=True))
    root = ET.fromstring(document, parser=parser)
    assert root.tag == NS + "Workbook"
    rows = []
    for sheet in root:
        if sheet.tag != NS + "Worksheet":
            continue
        table = list(sheet)[0]
        for row in table:
            if row.tag != NS + "Row":
                continue
            cells = list(row)
            index, text = ("".join(list(cell)[0].itertext()) for cell in cells[:2])
            if index == "index":
                continue
            rows.append((int(index), text, len(cells)))
    return rows


class SpreadsheetDocument(unittest.TestCase):
    def test_texts_are_found_at_their_row_position_in_every_column(self):
        document = texts.spreadsheet_xml(["never shown", "Play", "Fish & <chips> \"now\""])
        rows = game_lookup(document)
        self.assertEqual([(i, t) for i, t, _ in rows], [(0, "never shown"), (1, "Play"), (2, 'Fish & <chips> "now"')])
        self.assertTrue(all(count == 1 + texts.TEXT_COLUMNS for _, _, count in rows))

    def test_the_document_has_no_nodes_that_would_shift_a_cell(self):
        parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True, insert_pis=True))
        root = ET.fromstring(texts.spreadsheet_xml(["a", "b"]), parser=parser)
        self.assertFalse([node for node in root.iter() if node.tag in (ET.Comment, ET.PI)])
        sheet = root.find(NS + "Worksheet")
        self.assertEqual(list(sheet)[0].tag, NS + "Table")

    def test_the_same_texts_give_the_same_bytes(self):
        self.assertEqual(texts.spreadsheet_xml(["x", "y"]), texts.spreadsheet_xml(["x", "y"]))


class TextSource(support.ScratchContent):
    def read(self, body):
        path = self.write("text/language.tsv", body)
        return texts.read_source(path, self.problems)

    def test_comments_and_blank_lines_are_skipped(self):
        self.assertEqual(self.read("# texts\n\n0\tTitle\n1\tPlay\n"), ["Title", "Play"])
        self.assertFalse(self.problems)

    def test_faults_name_the_line(self):
        cases = [
            ("0\tTitle\n2\tPlay\n", "language.tsv:2: index 2 out of order"),
            ("0\tTitle\n1\t \n", "language.tsv:2: text 1 is empty"),
            ("0\tTitle\n1\tPlay \n", "text 1 has blanks at its ends"),
            ("0 Title\n", "language.tsv:1: a text line is an index, one tab"),
            ("0\tTi\x01tle\n", "control character"),
            ("# nothing\n", "holds no texts"),
        ]
        for body, fault in cases:
            with self.subTest(fault=fault):
                self.problems = Problems()
                self.read(body)
                self.assertProblem(fault)

    def test_the_shipped_texts_hold_what_the_code_asks_for(self):
        shipped = texts.read_source(support.CONTENT / "text" / "language.tsv", self.problems)
        self.assertFalse(self.problems, self.problems.items)
        # The guide and the ad tip ask for 56 to 61; the guide's run spells ON, TON and TO.
        self.assertGreaterEqual(len(shipped), 62)
        self.assertIn("video", shipped[56].lower())
        for index, word in ((58, "ON"), (59, "TON"), (60, "TO")):
            self.assertIn(word, shipped[index])


if __name__ == "__main__":
    unittest.main()

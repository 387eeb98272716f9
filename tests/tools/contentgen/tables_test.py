import unittest

import support  # noqa: F401
import tables
from problems import Problems


class CellParsing(unittest.TestCase):
    def test_cells_read_as_the_game_reads_them_or_are_refused(self):
        cases = [
            (tables.INT, "12", 12, None),
            (tables.INT, "-1", -1, None),
            (tables.INT, " 12", None, "whole number"),
            (tables.INT, "1.5", None, "whole number"),
            (tables.INT, "1,000", None, "whole number"),
            (tables.INT, "", None, "whole number"),
            (tables.INT, "2147483648", None, "32-bit"),
            (tables.DECIMAL, "4.99", 4.99, None),
            (tables.DECIMAL, "-1", -1.0, None),
            (tables.DECIMAL, "1e3", None, "decimal number"),
            (tables.DECIMAL, "", None, "decimal number"),
            (tables.FLAG, "0", False, None),
            (tables.FLAG, "1", True, None),
            # The game would read these as true; an author meant something else.
            (tables.FLAG, " 0", None, "flag"),
            (tables.FLAG, "true", None, "flag"),
            (tables.FLAG, "", None, "flag"),
            (tables.TEXT, "dovik.coins.200", "dovik.coins.200", None),
            (tables.TEXT, "two words", None, "blanks"),
            (tables.TEXT, '"quoted"', None, "quotation mark"),
        ]
        for kind, text, value, fault in cases:
            with self.subTest(kind=kind, text=text):
                parsed, reason = tables.parse_cell(kind, text)
                if fault:
                    self.assertIsNone(parsed)
                    self.assertIn(fault, reason)
                else:
                    self.assertIsNone(reason)
                    self.assertEqual(parsed, value)


class ReadingATable(support.ScratchContent):
    TABLE = tables.TABLES_BY_NAME["PropsPriceItem"]

    def read(self, text):
        path = self.write("tables/PropsPriceItem.csv", text)
        return tables.read_table(self.TABLE, path, self.problems)

    def test_a_sound_table_loads_with_crlf_or_lf_lines(self):
        for text in ("m_propsId,m_propsPrice\n1,60\n2,25\n", "m_propsId,m_propsPrice\r\n1,60\r\n2,25\r\n"):
            loaded = self.read(text)
            self.assertFalse(self.problems, self.problems.items)
            self.assertEqual([row.values for row in loaded.rows],
                             [{"m_propsId": 1, "m_propsPrice": 60}, {"m_propsId": 2, "m_propsPrice": 25}])

    def test_faults_name_the_file_row_and_reason(self):
        cases = [
            ("m_propsPrice,m_propsId\n1,60\n", ":1: the header must be m_propsId,m_propsPrice"),
            ("m_propsId,m_propsPrice\n1,60,7\n", ":2: 3 cells, the table has 2 columns"),
            ("m_propsId,m_propsPrice\n1\n", ":2: 1 cells"),
            ("m_propsId,m_propsPrice\n1,60\n\n2,25\n", ":3: 1 cells"),
            ("m_propsId,m_propsPrice\n1,sixty\n", ":2: m_propsPrice: 'sixty' is not a whole number"),
            ("m_propsId,m_propsPrice\n1,60\n1,25\n", ":3: m_propsId 1 repeats the row on line 2"),
            ("m_propsId,m_propsPrice\n1,60\r2,25\n", ":2: a carriage return inside the row"),
            ("\ufeffm_propsId,m_propsPrice\n1,60\n", "byte order mark"),
            ("m_propsId,m_propsPrice\n", "no data rows"),
            ("", "the table is empty"),
        ]
        for text, fault in cases:
            with self.subTest(fault=fault):
                self.problems = Problems()
                self.read(text)
                self.assertProblem("PropsPriceItem.csv" + fault if fault.startswith(":") else fault)

    def test_shipped_text_ends_every_row_with_crlf(self):
        loaded = self.read("m_propsId,m_propsPrice\n1,60\n2,25")
        self.assertEqual(tables.shipped_text(loaded), b"m_propsId,m_propsPrice\r\n1,60\r\n2,25\r\n")

    def test_a_missing_table_is_reported(self):
        (self.root / "tables" / "questsItem.csv").unlink()
        result = tables.read_all(self.root / "tables", self.problems)
        self.assertNotIn("questsItem", result)
        self.assertIn("imageItem", result)
        self.assertProblem("questsItem.csv: cannot read the table")


if __name__ == "__main__":
    unittest.main()

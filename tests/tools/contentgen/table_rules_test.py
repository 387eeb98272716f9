import unittest

import support
import table_rules
import tables
import texts
from problems import Problems


class TableRules(support.ScratchContent):
    """Each case breaks one cell of the real (sound) tables and expects the
    rule that catches it."""

    def check(self):
        problems = Problems()
        loaded = tables.read_all(self.root / "tables", problems)
        text_count = len(texts.read_source(self.root / "text" / "language.tsv", problems))
        archived = {line.split("\t")[0] for line in (self.root / "art" / "manifest.tsv").read_text().split("\n")
                    if line and not line.startswith("#") and line.split("\t")[4] == "archive"}
        table_rules.check_tables(loaded, problems, text_count=text_count, archive_entries=archived)
        return problems

    def test_the_shipped_tables_are_sound(self):
        problems = self.check()
        self.assertFalse(problems, problems.items)

    def test_each_broken_value_is_caught(self):
        cases = [
            # table, line, column, value, expected fragment
            ("DailyItem", 2, "m_prizeId_1", "9", "DailyItem.csv:2: m_prizeId_1 9 is neither a booster"),
            ("DailyItem", 2, "m_prizeType_1", "3", "m_prizeType_1 3 is neither 1"),
            ("DailyItem", 2, "m_discount_1", "5", "m_discount_1 must be -1 for a counted prize"),
            ("DailyItem", 8, "m_prizeId_2", "4", "a price discount needs a booster"),
            ("DailyItem", 8, "m_discount_2", "10", "above 0 and below 10"),
            ("DailyItem", 2, "m_prizeId_2", "2", "holds -1, -1, 0, -1 in its second prize"),
            ("DailyItem", 29, "m_day", "30", "the days must be 1 to 28"),
            ("PropsPriceItem", 4, "m_propsId", "4", "the booster ids must be 1 to 3"),
            ("PropsPriceItem", 2, "m_propsPrice", "0", "positive coin price"),
            ("storeItem", 3, "m_removeAds", "0", "row 2 is the remove-ads product"),
            ("storeItem", 4, "m_itemIDInStore", "dovik.removeads", "repeats the row on line 3"),
            ("storeItem", 4, "m_itemIDInStore", "Dovik.Coins", "must be lower-case"),
            ("storeItem", 5, "m_item1_id", "4", "a booster bonus needs a booster id"),
            ("storeItem", 4, "m_item1_count", "2", "m_item1_count must be 0 when m_item1_id is 0"),
            ("storeItem", 2, "m_golden", "30", "the video row shows 25 coins"),
            ("storeItem", 12, "m_id", "13", "the store row ids must be 1 to"),
            ("questsItem", 2, "m_content", "0", "m_content 0 is not a row of the text table"),
            ("questsItem", 2, "m_content", "62", "m_content 62 is not a row"),
            ("questsItem", 2, "m_count", "0", "positive target"),
            ("questsItem", 2, "m_prize_2", "5", "the second prize needs a prize id"),
            ("questsItem", 12, "m_id", "12", "the quest ids must be 1 to 11"),
            ("imageItem", 2, "m_url", "main/btn_play.PNG", "must end in .png or .jpg"),
            ("imageItem", 2, "m_url", "main/daily_logo.png", "imageItem.csv:3: 'main/daily_logo.png' is already the picture of the row on line 2"),
            ("imageItem", 2, "m_url", "main/missing.png", "has no picture in the art manifest"),
            ("imageItem", 2, "m_id", "30", "no row for UI_MAIN_BTN_PLAY (1)"),
            ("categoryItem", 3, "m_openLevel", "10", "must be positive and rise"),
            ("categoryItem", 2, "m_cateBg", "999", "m_cateBg 999 is not an id of the image table"),
            ("categoryItem", 2, "m_levelIndexNum", "8", "more map places than levels"),
            ("categoryItem", 2, "m_path", "Game Copy", "m_path"),
            ("gameCopyItem", 2, "m_categoryId", "6", "m_categoryId 6 is not a category"),
            ("gameCopyItem", 2, "m_bgImg", "31", "m_bgImg 31 is not an id of the image table"),
            ("gameCopyItem", 2, "m_levelIndex", "2", "category 1: in id order the places must run 1 to 10"),
            ("gameCopyItem", 3, "m_level", "3", "category 1: along the path the levels must run 1 to 8"),
            ("gameCopyItem", 11, "m_level", "9", "its last place must be the final prize node"),
            ("gameCopyItem", 2, "m_prizeType_1", "4", "a level node pays through its level"),
            ("gameCopyItem", 6, "m_prizeType_1", "7", "m_prizeType_1 7: a prize needs a prize id"),
        ]
        pristine = {path.name: path.read_text() for path in (self.root / "tables").glob("*.csv")}
        for table, line, column, value, fragment in cases:
            with self.subTest(table=table, column=column, value=value):
                for name, text in pristine.items():
                    (self.root / "tables" / name).write_text(text)
                self.edit_cell(table, line, column, value)
                self.assertProblem(fragment, self.check())

    def test_an_archive_picture_without_a_row_is_caught(self):
        # It would take an id behind the listed ones and collide with 130..139.
        path = self.root / "tables" / "imageItem.csv"
        lines = path.read_text().rstrip("\n").split("\n")
        path.write_text("\n".join(lines[:-1]) + "\n")
        self.assertProblem("has no row, so it would get no usable id", self.check())


if __name__ == "__main__":
    unittest.main()

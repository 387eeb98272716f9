// The text table: texts by row position from the spreadsheet document,
// header rows skipped, and a bad row ending the walk.

#include <gtest/gtest.h>

#include "data/language_instance.h"
#include "data_fixture.h"

using engine::LogLevel;

namespace datatest {
namespace {

// The text goes in unescaped, so callers can pass entities such as &amp; and test how they are
// read. The third cell shows that cells after the text are passed over.
std::string Row(const std::string& index, const std::string& text) {
    return "<Row><Cell><Data ss:Type=\"Number\">" + index + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text +
           "</Data></Cell><Cell><Data>ignored</Data></Cell></Row>\n";
}
// The Column element stands before the rows, so the reader has to step over table children that
// are not rows without counting them.
std::string Sheet(const std::string& rows) {
    return " <Worksheet ss:Name=\"s\">\n  <Table ss:ExpandedColumnCount=\"9\">\n   <Column ss:Width=\"50\"/>\n" + rows +
           "  </Table>\n </Worksheet>\n";
}
// The ss prefix has to be declared here, since the attributes written by Row and Sheet use it; the
// default namespace covers the element names.
std::string Book(const std::string& sheets) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n" +
           sheets + "</Workbook>\n";
}

class LanguageInstanceTest : public DataTest {
protected:
    void SetUp() override {
        // The override hides the base version, so it is called by hand, and first, before any
        // engine object is created.
        DataTest::SetUp();
        language_ = engine::GameObject::Create("language")->AddComponent<LanguageInstance>();
    }
    LanguageInstance* language_ = nullptr;
};

// Rows whose first cell is "index" are skipped wherever they stand. The remaining three take
// positions 0, 1 and 2, so "Fish" is found at 2 although its cell says 7.
TEST_F(LanguageInstanceTest, TextsAreFoundByRowPositionPastHeaders) {
    engine::Assets::AddMemoryAsset("xml/language.xml",
                                   Book(Sheet(Row("index", "text_1") + Row("0", "never shown") + Row("1", "Play") +
                                              Row("index", "again") + Row("7", "Fish &amp; &#x263A;"))));
    ASSERT_TRUE(language_->LoadXmlLanguageData());
    EXPECT_EQ(LanguageInstance::GetInstance(), language_);
    EXPECT_EQ(language_->Count(), 3u);
    EXPECT_EQ(language_->GetLanguageByIndex(1), "Play");
    EXPECT_EQ(language_->GetLanguage(2), "Fish & \u263A");  // the index cell's own number plays no part
    // Position 0 holds "never shown" yet answers with an empty text, as do 3, one past the end,
    // and -1.
    for (int id : {0, 3, -1}) EXPECT_EQ(language_->GetLanguageByIndex(id), "") << id;
}

// Positions run on across sheets: the first gives 0 and 1, so the second sheet's row is 2 although
// its own cell says 0.
TEST_F(LanguageInstanceTest, WorksheetsFollowOneAnother) {
    ASSERT_TRUE(language_->LoadFromText(Book(Sheet(Row("0", "a") + Row("1", "b")) + Sheet(Row("0", "c")))));
    EXPECT_EQ(language_->GetLanguageByIndex(2), "c");
}

// The walk ends for the whole document: after the bad row neither "d" in the same sheet nor "e" in
// the next is read, leaving a count of 2.
TEST_F(LanguageInstanceTest, UnreadableRowEndsTheWalkKeepingEarlierRows) {
    const std::string oneCell = "<Row><Cell><Data>5</Data></Cell></Row>";
    const std::string emptyText = "<Row><Cell><Data>5</Data></Cell><Cell/></Row>";
    const std::string noCells = "<Row/>";
    for (const std::string& bad : {Row("word", "x"), oneCell, emptyText, noCells}) {
        log_.Clear();
        // Loading still reports success, because the earlier rows are usable. The count stays 2 on
        // each pass, so a load replaces the table instead of adding to it.
        ASSERT_TRUE(language_->LoadFromText(Book(Sheet(Row("0", "a") + Row("1", "b") + bad + Row("3", "d")) +
                                                 Sheet(Row("4", "e")))));
        EXPECT_EQ(language_->Count(), 2u) << bad;
        EXPECT_EQ(language_->GetLanguageByIndex(1), "b");
        EXPECT_TRUE(log_.Has(LogLevel::Warning, "LanguageInstance::LoadXmlLanguageData() Error. m_datas.count = 2"));
    }
}

// A new table takes over only when the document parses. After unclosed markup and then an absent
// asset, "b" is still found at 1, and each failure logs its own reason.
TEST_F(LanguageInstanceTest, BrokenDocumentKeepsTheTableItHad) {
    EXPECT_EQ(language_->GetLanguageByIndex(1), "");  // before any load
    ASSERT_TRUE(language_->LoadFromText(Book(Sheet(Row("0", "a") + Row("1", "b")))));
    EXPECT_FALSE(language_->LoadFromText("<Workbook><Worksheet>"));
    EXPECT_FALSE(language_->LoadXmlLanguageData());  // no asset at all
    EXPECT_EQ(language_->GetLanguageByIndex(1), "b");
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "xml/language is not well-formed XML"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "xml/language could not be loaded"));
}

TEST_F(LanguageInstanceTest, RefusedDocumentIsLoggedWithItsReason) {
    // XML itself defines just amp, lt, gt, apos and quot, so &chips; without a declaration makes
    // the whole document unreadable, not merely this row.
    EXPECT_FALSE(language_->LoadFromText(Book(Sheet(Row("0", "a") + Row("1", "Fish &chips;")))));
    EXPECT_TRUE(
        log_.Has(LogLevel::Warning, "xml/language is not well-formed XML: the entity &chips; is not defined (at byte"));
}

TEST_F(LanguageInstanceTest, LeftOutCellShiftsTheNextIntoItsPlace) {
    // An empty index cell is left out: the text cell is then read as the index.
    ASSERT_TRUE(language_->LoadFromText(
        Book(Sheet(Row("0", "a") + "<Row><Cell><Data>1</Data></Cell><Cell><Data>x</Data></Cell></Row>"
                   "<Row><Cell><Data>Hello</Data></Cell></Row>"))));
    // The row with 1 and "x" is read normally as position 1. In the last row "Hello" lands in the
    // index place, is not a number, and ends the walk at two rows.
    EXPECT_EQ(language_->Count(), 2u);
}

}  // namespace
}  // namespace datatest

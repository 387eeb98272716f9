// The table text format: CR LF rows, every comma a separator, and the cell
// kinds read as the tables expect.

#include <gtest/gtest.h>

#include "data/csv_table_reader.h"
#include "support/log_capture.h"

namespace datatest {
namespace {

using Rows = CsvTableReader::Rows;

TEST(CsvTableReader, SplitsRowsAtCrLfAndCellsAtEveryComma) {
    Rows rows = CsvTableReader::Parse("h1,h2\r\n12, x ,\r\n\"a,b\",c\r\n").rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (CsvTableReader::Row{"h1", "h2"}));
    EXPECT_EQ(rows[1], (CsvTableReader::Row{"12", " x ", ""}));
    // No quoting: the quoted comma splits, later cells shift by one.
    EXPECT_EQ(rows[2], (CsvTableReader::Row{"\"a", "b\"", "c"}));
}

TEST(CsvTableReader, EdgeTextsGiveTheRowsTheyHold) {
    struct Case {
        const char* text;
        size_t rows;
    } cases[] = {
        {"", 0},
        {"\n", 0},
        {"h\r\n", 1},
        {"h\r\n1\r\n", 2},
        {"h\r\n\r\n", 2},       // an empty line is a row with one empty cell
        {"h\r\n1", 2},          // no final CR LF: the last row still counts
        {"h\r\n1\r\nxyz", 3},   // characters after the final CR LF
    };
    for (const Case& c : cases) EXPECT_EQ(CsvTableReader::Parse(c.text).rows.size(), c.rows) << c.text;
    EXPECT_EQ(CsvTableReader::Parse("h\r\n\r\n").rows[1], (CsvTableReader::Row{""}));
}

// The loader logs the one line; the reader only says what it met.
TEST(CsvTableReader, MissingLineEndMarksTheTableCutShortWithoutLogging) {
    testsupport::LogCapture log;
    EXPECT_NE(CsvTableReader::Parse("h\r\n1").damage.find("CR LF"), std::string::npos);
    EXPECT_EQ(CsvTableReader::Parse("h\r\n1\r\n").damage, "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(CsvTableReader, IntegerCells) {
    struct Case {
        const char* cell;
        bool ok;
        int32_t value;
    } cases[] = {
        {"12", true, 12}, {" 12 ", true, 12}, {"\n12", true, 12}, {"\t-7\t", true, -7}, {"+3", true, 3},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"", false, 0}, {" ", false, 0}, {"2147483648", false, 0}, {"1.5", false, 0},
        {"1 000", false, 0}, {"12a", false, 0}, {"+-1", false, 0}, {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        int32_t v = 0;
        EXPECT_EQ(CsvTableReader::ReadInt(c.cell, v), c.ok) << c.cell;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.cell;
        }
    }
}

TEST(CsvTableReader, DecimalCells) {
    struct Case {
        const char* cell;
        bool ok;
        float value;
    } cases[] = {
        {"3.99", true, 3.99f}, {" -1 ", true, -1}, {"1e3", true, 1000}, {".5", true, 0.5f}, {"+2.5E-1", true, 0.25f},
        {"", false, 0}, {"abc", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"1e99", false, 0}, {"0x1p3", false, 0},
    };
    for (const Case& c : cases) {
        float v = 0;
        EXPECT_EQ(CsvTableReader::ReadFloat(c.cell, v), c.ok) << c.cell;
        if (c.ok) {
            EXPECT_FLOAT_EQ(v, c.value) << c.cell;
        }
    }
}

TEST(CsvTableReader, FlagIsFalseOnlyForAPlainZero) {
    EXPECT_FALSE(CsvTableReader::ReadFlag("0"));
    for (const char* cell : {"1", "true", " 0", "", "00"}) EXPECT_TRUE(CsvTableReader::ReadFlag(cell)) << cell;
}

}  // namespace
}  // namespace datatest

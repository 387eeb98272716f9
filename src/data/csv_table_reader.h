#pragma once
// CsvTableReader: reads a configuration table: rows end in CR LF, cells are
// split at every comma (no quoting, no trimming), row 0 is a header that is
// returned like any other row.
//
// A text whose last row lacks its CR LF still yields that row, and the
// table says it was cut short; a text of nothing but line ends yields the
// rows it has. Line feeds alone do not end a row. Every row holds at least
// one cell. Nothing here logs: the table's loader writes the one line.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

class CsvTableReader {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;
    struct Table {
        Rows rows;
        // Why the text is not a whole table, or empty.
        std::string damage;
    };

    // The table of the text asset at the resource path, or the reason there
    // is none.
    static engine::Result<Table> ReadTable(std::string_view path);
    static Table Parse(std::string_view text);

    // Cell kinds, in the fixed "C" locale.
    // integer: optional blanks, optional sign, decimal digits, optional
    // blanks; within 32 bits.
    static bool ReadInt(std::string_view cell, int32_t& out);
    // decimal: optional blanks and sign, digits with an optional fraction
    // and exponent; finite in 32 bits.
    static bool ReadFloat(std::string_view cell, float& out);
    // flag: false exactly for "0".
    static bool ReadFlag(std::string_view cell) { return cell != "0"; }
};

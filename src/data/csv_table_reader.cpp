/*
 * Turns the text of a configuration table into rows of string cells and single cells into typed
 * values. ReadTable loads the asset and hands its text to Parse, which cuts it at carriage returns
 * and lets SplitCells cut each piece at commas. The cell readers are called later by whoever knows
 * the column types; they keep no state and write their output only on success.
 */
#include "data/csv_table_reader.h"

#include <charconv>
#include <cmath>

#include "engine/assets/assets.h"
#include "foundation/debug_log_util.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Keeps empty cells: "a,,b" gives three cells, "a," gives two, and an empty piece gives one empty
// cell, so cells[0] below always exists.
CsvTableReader::Row SplitCells(std::string_view piece) {
    CsvTableReader::Row cells;
    size_t start = 0;
    while (true) {
        size_t comma = piece.find(',', start);
        if (comma == std::string_view::npos) {
            cells.emplace_back(piece.substr(start));
            break;
        }
        cells.emplace_back(piece.substr(start, comma - start));
        start = comma + 1;
    }
    // The line feed that followed the previous row's carriage return.
    if (cells[0].find('\n') != std::string::npos) cells[0].erase(0, 1);
    return cells;
}

}  // namespace

engine::Result<CsvTableReader::Table> CsvTableReader::ReadTable(std::string_view path) {
    auto text = engine::Assets::LoadText(path);
    if (!text) {
        DebugLogUtil::LogError(std::string(path) + "CSV loading error!");
        return engine::Fail(text.Reason());
    }
    return Parse(*text);
}

// For "a,b\r\n1,2\r\n" the pieces are "a,b" and "\n1,2", and the rest is "\n", which is no row.
// The line feed at the front of the second piece is dropped in SplitCells.
CsvTableReader::Table CsvTableReader::Parse(std::string_view text) {
    Table table;
    Rows& rows = table.rows;
    size_t start = 0;
    while (true) {
        size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) break;
        rows.push_back(SplitCells(text.substr(start, cr - start)));
        start = cr + 1;
    }
    std::string_view last = text.substr(start);
    // The tail of the final CR LF is a lone line feed; anything else after
    // the last carriage return is a row that lost its line end.
    if (last != "\n" && !last.empty()) {
        // With no row so far, a rest of nothing but line feeds leaves the table empty instead of
        // adding a damaged row.
        if (!rows.empty() || last.find_first_not_of('\n') != std::string_view::npos) {
            table.damage = "the last row does not end with CR LF, so the file is cut short";
            rows.push_back(SplitCells(last));
        }
    }
    return table;
}

bool CsvTableReader::ReadInt(std::string_view cell, int32_t& out) {
    std::string_view s = Trim(cell);
    // std::from_chars refuses a leading plus, so it is removed here; the second test keeps "+-5"
    // from passing as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-') return false;
    }
    if (s.empty()) return false;
    int32_t value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

bool CsvTableReader::ReadFloat(std::string_view cell, float& out) {
    std::string_view s = Trim(cell);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-') return false;
    }
    if (s.empty()) return false;
    // Only plain decimal forms: no hexadecimal, infinity or not-a-number.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return false;
    float value = 0;
    // A value outside the range of float, such as 1e50, comes back as an error and is refused, not
    // rounded to infinity.
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

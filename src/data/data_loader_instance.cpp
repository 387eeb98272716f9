/*
 * Fills the configuration tables of the UserDataContainer from CSV assets. Each loader describes
 * its table in a TableLayout, fetches the container and runs LoadTable, which empties the target,
 * then sends every row after the header through a callback that reads the cells with a RowCursor
 * and stores a record. A row that cannot be read or repeats a key ends that table's load, and the
 * rows before it stay. Note collects the paths of the tables that failed. The category table has
 * to be loaded before the game copy nodes, which are checked against it.
 */
#include "data/data_loader_instance.h"

#include <map>
#include <set>
#include <string>

#include <optional>

#include "data/csv_table_reader.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"

namespace {

using Row = CsvTableReader::Row;

// Reads a row's cells in column order; the first failure is kept.
class RowCursor {
public:
    // Keeps a reference to the row, so the cursor must not outlive it; the loaders make a new one
    // for each row.
    explicit RowCursor(const Row& row) : row_(row) {}

    // After a failure Next gives null, so the remaining calls of a chain do nothing and their
    // fields keep the values they had. Callers can therefore write one long chain and ask Ok()
    // once at its end.
    RowCursor& Int(int32_t& out) {
        if (const std::string* cell = Next(); cell && !CsvTableReader::ReadInt(*cell, out)) Bad(*cell, "an integer");
        return *this;
    }
    RowCursor& Float(float& out) {
        if (const std::string* cell = Next(); cell && !CsvTableReader::ReadFloat(*cell, out)) Bad(*cell, "a number");
        return *this;
    }
    // Can fail only on a missing cell: whatever the text, ReadFlag gives an answer, and an empty
    // cell counts as true.
    RowCursor& Flag(bool& out) {
        if (const std::string* cell = Next()) out = CsvTableReader::ReadFlag(*cell);
        return *this;
    }
    RowCursor& Text(std::string& out) {
        if (const std::string* cell = Next()) out = *cell;
        return *this;
    }
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    // Hands out cells by position, so the order of the calls is the column order of the file. A
    // row of 3 cells asked for a fourth reports "the row has 3 cells; the table needs at least 4".
    // Cells beyond the last one asked for are ignored, so a table may have extra columns at its
    // end.
    const std::string* Next() {
        if (!Ok()) return nullptr;
        size_t index = next_++;
        if (index >= row_.size()) {
            error_ = "the row has " + std::to_string(row_.size()) + " cells; the table needs at least " +
                     std::to_string(index + 1);
            return nullptr;
        }
        return &row_[index];
    }
    void Bad(const std::string& cell, const char* kind) {
        // Next has already stepped past the cell, hence the minus one. Cells are numbered from 0
        // in this text: a bad first cell is "cell 0".
        error_ = "cell " + std::to_string(next_ - 1) + " (\"" + cell + "\") is not " + kind;
    }

    const Row& row_;
    size_t next_ = 0;
    // Doubles as the cursor's state: empty means that all reads so far succeeded.
    std::string error_;
};

struct TableLayout {
    const char* path;
    const char* loader;  // the loader's name in the log texts
    const char* field;   // the field whose count the log reports
};

std::string Prefix(const TableLayout& layout) { return std::string("DataLoaderInstance::Initilize  ") + layout.loader; }

// Each failure is one line: the table's own text, then the file, the
// reason and what the game does instead.
void Warn(const TableLayout& layout, const std::string& text, const std::string& detail) {
    engine::Log::Warning(Prefix(layout) + text + ": " + layout.path + detail);
}

// The count is taken when the message is built, so it tells how much was stored before the
// trouble, not how many rows the file has.
std::string CountText(const TableLayout& layout, size_t count) {
    return std::string(" Error, ") + layout.field + " count=" + std::to_string(count);
}

// The shape all seven loaders share. `reset` makes the new empty table,
// `addRow` fills and stores one row (false with a reason when it fails),
// `count` is what the count text reports.
template <class Reset, class AddRow, class Count>
bool LoadTable(const TableLayout& layout, Reset reset, AddRow addRow, Count count) {
    // The file is read before the old contents are dropped, but they are dropped on both paths:
    // after a failed read the table is empty, not unchanged. A file with only a header row is no
    // failure here; it gives an empty table and true.
    auto table = CsvTableReader::ReadTable(layout.path);
    if (!table || table->rows.empty()) {
        // An empty table stands in, so readers find no rows instead of stale ones.
        reset();
        Warn(layout, " Error, csvData null",
             (table ? " holds no rows" : " could not be read (" + table.Reason() + ")") + "; the table is empty.");
        return false;
    }
    reset();
    const auto& rows = table->rows;
    // Added to a row's failure below, because a last row that was cut short often fails for just
    // that reason.
    const std::string cut = table->damage.empty() ? "" : " (" + table->damage + ")";
    // Row 0 is the header. The row numbers in the log therefore count data rows from 1.
    for (size_t i = 1; i < rows.size(); ++i) {
        std::string reason;
        // Rows stored before the bad one are kept, so a false result can go with a partly filled
        // table.
        if (!addRow(rows[i], reason)) {
            Warn(layout, CountText(layout, count()),
                 " row " + std::to_string(i) + ": " + reason + cut + "; this row and the rows after it are not loaded.");
            return false;
        }
    }
    // Reached only when every row could be stored. The cut is then worth a warning but does not
    // make the load fail; with 11 rows read, the text reports 10 because the header is left out.
    if (!cut.empty())
        engine::Log::Warning("[DataLoaderInstance] " + std::string(layout.path) + ": " + table->damage + "; its " +
                             std::to_string(rows.size() - 1) + " rows are loaded.");
    return true;
}

// Fills a record through `fill` and adds it under its key.
template <class Table, class Record, class Fill, class Key>
bool AddKeyed(Table& table, const Row& row, std::string& reason, Fill fill, Key key) {
    // A fresh record for each row, so no value carries over from the row before.
    Record record;
    RowCursor cursor(row);
    fill(cursor, record);
    // The comma expression sets the reason and then returns false; the duplicate case below does
    // the same.
    if (!cursor.Ok()) return reason = cursor.Error(), false;
    // The key is taken out before the record is moved into the table, and the duplicate message
    // needs it afterwards too.
    int32_t id = key(record);
    // On a duplicate key emplace stores nothing, so the earlier row stays as it was.
    if (!table.emplace(id, std::move(record)).second)
        return reason = "the key " + std::to_string(id) + " stands in an earlier row", false;
    return true;
}

// The common case: every row is one record stored under its key.
template <class Record, class Table, class Fill, class Key>
bool LoadKeyedTable(const TableLayout& layout, Table& table, Fill fill, Key key) {
    return LoadTable(
        layout, [&] { table.clear(); },
        [&](const Row& row, std::string& reason) { return AddKeyed<Table, Record>(table, row, reason, fill, key); },
        [&] { return table.size(); });
}

// Gives the first fault found, or an empty text for a good row.
std::string CategoryRowFault(const DataStruct::CategoryItemInfo& row) {
    constexpr int kCategories = GameConstants::GcConstants::GC_CATEGORY_COUNT;
    if (row.m_id < 1 || row.m_id > kCategories) return "the mode has categories 1 to " + std::to_string(kCategories);
    if (row.m_levelNum <= 0) return "it has no levels";
    // The number of places must be strictly greater than the number of levels: 20 levels need at
    // least 21 places.
    if (row.m_levelIndexNum <= row.m_levelNum) return "its path needs more places than levels, the last a prize";
    if (row.m_path.empty()) return "its level files have no path";
    return {};
}

// Nodes of a category that is not in the category table, or placed past its
// path, are refused; a place without a node is reported. The nodes of
// missing categories make one line: a category table cut short loses dozens.
void CheckGameCopyPlaces(const TableLayout& layout, UserDataContainer& c) {
    // The places held by accepted nodes, by category; the last loop looks for gaps in it.
    std::map<int32_t, std::set<int32_t>> places;
    std::set<int32_t> lostCategories, lostNodes;
    // The loop erases while it walks, so there is no step in its header: a kept node advances the
    // iterator itself, and a refused one continues from the iterator that erase returns.
    for (auto it = c.m_gameCopyItemTable.begin(); it != c.m_gameCopyItemTable.end();) {
        const DataStruct::GameCopyItemInfo& node = it->second;
        const auto* row = UserDataContainer::FindRow(c.m_categoryItemTable, node.m_categoryId);
        std::string fault;
        if (!row) {
            // Both ids are copied before the erase, since node refers into the element that goes
            // away.
            lostCategories.insert(node.m_categoryId);
            lostNodes.insert(node.m_id);
            it = c.m_gameCopyItemTable.erase(it);
            continue;
        }
        if (node.m_levelIndex < 1 || node.m_levelIndex > row->m_levelIndexNum) {
            // Places count from 1, and the last one equals m_levelIndexNum. With 21 places, 0 and
            // 22 are refused.
            fault = "its place " + std::to_string(node.m_levelIndex) + " is outside 1 to " +
                    std::to_string(row->m_levelIndexNum);
        } else if (node.m_level != -1 && (node.m_level < 1 || node.m_level > row->m_levelNum)) {
            // A level of -1 skips this check, so a node may stand on the path without a level
            // number. Any other value must lie within the category's levels.
            fault = "its level " + std::to_string(node.m_level) + " is outside 1 to " + std::to_string(row->m_levelNum);
        }
        if (fault.empty()) {
            places[node.m_categoryId].insert(node.m_levelIndex);
            ++it;
            continue;
        }
        // The text is built before the erase because it reads the node. The count in it therefore
        // still includes the node being refused.
        Warn(layout, CountText(layout, c.m_gameCopyItemTable.size()),
             " node " + std::to_string(node.m_id) + ": " + fault + "; the node is refused.");
        it = c.m_gameCopyItemTable.erase(it);
    }
    if (lostNodes.size() == 1) {
        Warn(layout, CountText(layout, c.m_gameCopyItemTable.size()),
             " node " + std::to_string(*lostNodes.begin()) + ": its category " +
                 std::to_string(*lostCategories.begin()) + " is not in the category table; the node is refused.");
    } else if (!lostNodes.empty()) {
        std::string categories;
        for (int32_t id : lostCategories) categories += (categories.empty() ? "" : ", ") + std::to_string(id);
        // The sets are sorted, so the first and last elements are the lowest and highest refused
        // ids. Nodes with ids between them may still have been accepted; the number of nodes is
        // the exact figure.
        Warn(layout, CountText(layout, c.m_gameCopyItemTable.size()),
             " " + std::to_string(lostNodes.size()) + " nodes (" + std::to_string(*lostNodes.begin()) + " to " +
                 std::to_string(*lostNodes.rbegin()) + "): " +
                 (lostCategories.size() == 1 ? "their category " + categories + " is"
                                             : "their categories " + categories + " are") +
                 " not in the category table; the nodes are refused.");
    }
    for (const auto& [id, row] : c.m_categoryItemTable) {
        std::string missing;
        // A category without any accepted node gets an empty set from places[id], so all its
        // places are listed. Gaps are only reported: neither they nor refused nodes change the
        // loader's result.
        for (int32_t place = 1; place <= row.m_levelIndexNum; ++place)
            if (!places[id].count(place)) missing += (missing.empty() ? "" : ", ") + std::to_string(place);
        if (!missing.empty())
            Warn(layout, CountText(layout, c.m_gameCopyItemTable.size()),
                 " category " + std::to_string(id) + " has no node at place " + missing + ".");
    }
}

}  // namespace

// Gives null, after a warning, when the container does not exist yet. Each loader then notes its
// table as failed and returns without reading the file.
UserDataContainer* DataLoaderInstance::Container(const char* loader) {
    UserDataContainer* container = UserDataContainer::GetInstance();
    if (!container)
        engine::Log::Warning(std::string("[DataLoaderInstance] ") + loader +
                             " needs the UserDataContainer; create it before the tables are loaded.");
    return container;
}

// Passes the result through, so a loader can end with it in one return. A loader called on its own
// adds to the list that is already there; only Initilize clears it.
bool DataLoaderInstance::Note(bool ok, const char* path) {
    if (!ok) failed_.emplace_back(path);
    return ok;
}

bool DataLoaderInstance::Initilize() {
    failed_.clear();
    // The loader stands to the left of && in the lines below, so it runs even when an earlier
    // table failed; with the operands swapped, the first failure would skip all the others. The
    // result is true only if every table loaded.
    bool ok = LoadDailyItemData();
    ok = LoadPropsPriceItemData() && ok;
    ok = LoadStoreItemData() && ok;
    ok = LoadQuestsItemData() && ok;
    ok = LoadImageItemData() && ok;
    ok = LoadCategoryItemData() && ok;
    ok = LoadGameCopyItemData() && ok;
    return ok;
}

bool DataLoaderInstance::LoadDailyItemData() {
    static constexpr TableLayout layout{"databin/DailyItem", "LoadDailyItemData", "m_dailyItemTable"};
    UserDataContainer* c = Container(layout.loader);
    if (!c) return Note(false, layout.path);
    using R = DataStruct::DailyXmlItemData;
    bool ok = LoadKeyedTable<R>(
        layout, c->m_dailyItemTable,
        [](RowCursor& r, R& d) {
            // Nine cells: the day, then two prizes of four cells each. The day is the key, so a
            // repeated day ends the load.
            r.Int(d.m_day).Int(d.m_prizeType_1).Int(d.m_prizeId_1).Int(d.m_prizeNum_1).Float(d.m_discount_1);
            r.Int(d.m_prizeType_2).Int(d.m_prizeId_2).Int(d.m_prizeNum_2).Float(d.m_discount_2);
        },
        [](const R& d) { return d.m_day; });
    return Note(ok, layout.path);
}

bool DataLoaderInstance::LoadPropsPriceItemData() {
    static constexpr TableLayout layout{"databin/PropsPriceItem", "LoadPropsPriceItemData", "m_propsPriceItemTable"};
    UserDataContainer* c = Container(layout.loader);
    if (!c) return Note(false, layout.path);
    auto& table = c->m_propsPriceItemTable;
    using R = DataStruct::PropsPriceXmlItem;
    bool ok = LoadTable(
        layout, [&] { table.clear(); },
        [&](const Row& row, std::string& reason) {
            // Only the first two cells of a row are read, the first being the key.
            return AddKeyed<decltype(table), R>(
                table, row, reason, [](RowCursor& r, R& d) { r.Int(d.m_propsId).Int(d.m_propsPrice); },
                [](const R& d) { return d.m_propsId; });
        },
        [&] { return table.size(); });
    return Note(ok, layout.path);
}

bool DataLoaderInstance::LoadStoreItemData() {
    static constexpr TableLayout layout{"databin/storeItem", "LoadStoreItemData", "m_storeIDList"};
    UserDataContainer* c = Container(layout.loader);
    if (!c) return Note(false, layout.path);
    auto& table = c->m_storeItemTable;
    auto& ids = c->m_storeIDList;
    using R = DataStruct::StoreItemInfo;
    bool ok = LoadTable(
        layout,
        [&] {
            // The table and the id list are emptied together; otherwise a second load would append
            // the ids again behind the old ones.
            table.clear();
            ids.clear();
        },
        [&](const Row& row, std::string& reason) {
            bool added = AddKeyed<decltype(table), R>(
                table, row, reason,
                [](RowCursor& r, R& d) {
                    r.Int(d.m_id).Int(d.m_golden).Float(d.m_oldPrice).Float(d.m_realPrice).Flag(d.m_removeAds);
                    r.Text(d.m_itemIDInStore).Int(d.m_item1_id).Int(d.m_item1_count).Int(d.m_item2_id);
                    r.Int(d.m_item2_count);
                },
                [](const R& d) { return d.m_id; });
            if (added) {
                // Row 1 (id 1) is the free video item, not a product of the store.
                int32_t id = 0;
                // The record has been moved into the table by now, so its id is read from the row
                // again. This read succeeds because the same cell was parsed when the row was
                // added, and the lookup below finds the new record for the same reason.
                CsvTableReader::ReadInt(row[0], id);
                if (id >= 2) ids.push_back(table.at(id).m_itemIDInStore);
            }
            return added;
        },
        [&] { return ids.size(); });
    return Note(ok, layout.path);
}

bool DataLoaderInstance::LoadQuestsItemData() {
    static constexpr TableLayout layout{"databin/questsItem", "LoadQuestsItemData", "m_questsItemTable"};
    UserDataContainer* c = Container(layout.loader);
    if (!c) return Note(false, layout.path);
    using R = DataStruct::QuestsItemInfo;
    bool ok = LoadKeyedTable<R>(
        layout, c->m_questsItemTable,
        [](RowCursor& r, R& d) {
            // Nine cells in file order, the two prizes as pairs of prize and number at the end.
            r.Int(d.m_id).Int(d.m_type).Int(d.m_content).Int(d.m_contnyNum).Int(d.m_count);
            r.Int(d.m_prize_1).Int(d.m_prize_num_1).Int(d.m_prize_2).Int(d.m_prize_num_2);
        },
        [](const R& d) { return d.m_id; });
    return Note(ok, layout.path);
}

bool DataLoaderInstance::LoadImageItemData() {
    static constexpr TableLayout layout{"databin/imageItem", "LoadImageItemData", "m_imageItemTable"};
    UserDataContainer* c = Container(layout.loader);
    if (!c) return Note(false, layout.path);
    auto& list = c->m_imageItemTable;
    using R = DataStruct::ImageItemInfo;
    bool ok = LoadTable(
        layout, [&] { list.clear(); },
        [&](const Row& row, std::string& reason) {
            // Stored in a list, not by key: the file's order is kept and a repeated id is no
            // failure, so AddKeyed is not used here.
            R record;
            RowCursor cursor(row);
            cursor.Int(record.m_id).Text(record.m_url);
            if (!cursor.Ok()) return reason = cursor.Error(), false;
            list.push_back(std::move(record));
            return true;
        },
        [&] { return list.size(); });
    return Note(ok, layout.path);
}

bool DataLoaderInstance::LoadCategoryItemData() {
    static constexpr TableLayout layout{"databin/categoryItem", "LoadCategoryItemData", "m_categoryItemTable"};
    UserDataContainer* c = Container(layout.loader);
    if (!c) return Note(false, layout.path);
    auto& table = c->m_categoryItemTable;
    using R = DataStruct::CategoryItemInfo;
    std::optional<std::string> firstOpenLevel;  // cell 1 of row 1, read again after the load
    bool ok = LoadTable(
        layout, [&] { table.clear(); },
        [&](const Row& row, std::string& reason) {
            // Taken from the first data row before any check, so the value is there even if that
            // row is refused below. Later rows do not replace it.
            if (!firstOpenLevel) firstOpenLevel = row.size() > 1 ? row[1] : std::string();
            R record;
            RowCursor cursor(row);
            cursor.Int(record.m_id).Int(record.m_openLevel).Int(record.m_cateBg).Int(record.m_lineImg);
            cursor.Int(record.m_levelNum).Int(record.m_levelIndexNum).Text(record.m_path);
            if (!cursor.Ok()) return reason = cursor.Error(), false;
            // The mode has five categories, each with levels and a path that
            // ends on its prize: another row is refused on its own.
            if (const std::string fault = CategoryRowFault(record); !fault.empty()) {
                Warn(layout, CountText(layout, table.size()), " category " + std::to_string(record.m_id) + ": " +
                                                                  fault + "; the row is refused.");
                // True although nothing was stored: a refused category must not end the load of
                // the rows after it. An unreadable cell or a repeated id still does.
                return true;
            }
            if (!table.emplace(record.m_id, std::move(record)).second)
                return reason = "the key " + std::to_string(record.m_id) + " stands in an earlier row", false;
            return true;
        },
        [&] { return table.size(); });
    // After a failed load m_firstStartGcLevel is not touched and keeps its earlier value.
    if (ok) {
        // The second mode opens at the first category's level.
        int32_t level = 0;
        if (firstOpenLevel && CsvTableReader::ReadInt(*firstOpenLevel, level)) {
            c->m_firstStartGcLevel = level;
        } else {
            // Reached when the file has only a header, since no row set firstOpenLevel. The loader
            // then reports failure although every row, of which there were none, was loaded.
            ok = false;
            Warn(layout, CountText(layout, table.size()),
                 " has no first category row; the second mode's first level is not set.");
        }
    }
    return Note(ok, layout.path);
}

bool DataLoaderInstance::LoadGameCopyItemData() {
    static constexpr TableLayout layout{"databin/gameCopyItem", "LoadGameCopyItemData", "m_gameCopyItemTable"};
    UserDataContainer* c = Container(layout.loader);
    if (!c) return Note(false, layout.path);
    using R = DataStruct::GameCopyItemInfo;
    bool ok = LoadKeyedTable<R>(
        layout, c->m_gameCopyItemTable,
        [](RowCursor& r, R& d) {
            // Nine cells: the node's id, its category and place, two more values that include its
            // level, then two prizes of two cells each.
            r.Int(d.m_id).Int(d.m_categoryId).Int(d.m_levelIndex).Int(d.m_bgImg).Int(d.m_level);
            r.Int(d.m_prizeType_1).Int(d.m_prizeNum_1).Int(d.m_prizeType_2).Int(d.m_prizeNum_2);
        },
        [](const R& d) { return d.m_id; });
    // Checked against the categories once they are read (they load first).
    if (ok && !c->m_categoryItemTable.empty()) CheckGameCopyPlaces(layout, *c);
    return Note(ok, layout.path);
}

/*
 * Turns a place count for each category into a hidden page of node buttons laid along a winding
 * path. BuildGcMapPages takes the counts from GcPlaceCounts, which starts from the shipped numbers
 * and lets acceptable table rows replace them. Each page then places its nodes through
 * GcPathPoint, so one count decides both how many nodes there are and how close the rows stand.
 * The table is read during the build, so it must be loaded beforehand for its rows to have an
 * effect.
 */
#include "scenes/gc_map_pages_builder.h"

#include <algorithm>
#include <string>

#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "foundation/game_constants.h"
#include "scenes/scene_kit.h"
#include "secondmode/copy_level.h"
#include "secondmode/gc_category_dialog.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr float kColumnX[kColumns] = {-345, -115, 115, 345};
constexpr float kBottomY = -620;
constexpr float kPathHeight = 1200;
constexpr float kRowGap = 300;
constexpr float kNodeSize = 160;
// More places than this would crowd the screen; the page is cut there.
constexpr int kMostPlaces = 24;
constexpr int kShippedPlaces[] = {10, 12, 15, 15, 18};

GameObject* BuildNode(GameObject* content, int place, int count) {
    GameObject* node = Box(content, "node_" + std::to_string(place), GcPathPoint(place, count), {kNodeSize, kNodeSize});
    AddPictureSlot(node);
    auto* level = node->AddComponent<CopyLevel>();
    level->m_index = place;
    Ref<CopyLevel> self(level);
    AddButton(node, [self] {
        if (self) self->OnClickSelect();
    });
    AddText(Box(node, "level", {0, 8}, {140, 90}), "", 60, palette::kCream);
    // What the map sets on a node behind the bee or still ahead of it.
    GameObject* done = Box(node, "done", {52, -52}, {72, 72});
    AddImage(done, Rounded(72, 36), palette::kLeafDark);
    AddIcon(Box(done, "icon", {0, 0}, {52, 52}), Art("ui/icon_check.png"));
    done->SetActive(false);
    GameObject* lock = Box(node, "lock", {52, -52}, {72, 72});
    AddImage(lock, Rounded(72, 36), palette::kCocoa);
    AddIcon(Box(lock, "icon", {0, 0}, {48, 48}), Art("ui/icon_lock.png"));
    lock->SetActive(false);
    return node;
}

GameObject* BuildPage(GameObject* categories, int category, int count) {
    GameObject* page = Fill(categories, "category_" + std::to_string(category));
    page->SetActive(false);
    auto* dialog = page->AddComponent<GcCategoryDialog>();
    GameObject* lines = Fill(page, "lines");
    GameObject* line = Box(page, "line_template", {0, 0}, {10, GcCategoryDialog::kLineThickness});
    AddImage(line, Rounded(16, 5), Color(1, 0.97f, 0.9f, 0.85f));
    line->SetActive(false);
    GameObject* content = Fill(page, "content");
    // Final place first, place 1 last, then the bee's parent.
    for (int place = count; place >= 1; --place) BuildNode(content, place, count);
    // Child order matters here: with 10 places, place p is child 10 - p and this parent is child
    // 10. As the last child it also draws over the nodes.
    Fill(content, "bee_parent");
    dialog->m_rtUIParent = lines;
    dialog->m_lineTemplate = line;
    dialog->m_content = content;
    return page;
}

}  // namespace

Vec2 GcPathPoint(int place, int count) {
    // Rows of four, the direction turning at each row's end.
    const int i = std::max(place, 1) - 1;
    // Rounds up, so 10 places need (10 + 3) / 4 = 3 rows.
    const int rows = std::max(1, (std::max(count, 1) + kColumns - 1) / kColumns);
    const int row = i / kColumns;
    const int step = i % kColumns;
    // Odd rows run right to left. Place 4 ends row 0 in column 3, and place 5 (row 1, step 0)
    // starts in column 3 too, above it.
    const int column = row % 2 == 0 ? step : kColumns - 1 - step;
    // Rows close up only when the path would grow too tall: 5 rows keep the gap of 300, 6 rows get
    // 1200 / 5 = 240. A single row skips the division by zero.
    const float gap = rows > 1 ? std::min(kRowGap, kPathHeight / static_cast<float>(rows - 1)) : 0;
    const float rise = column % 2 == 1 ? 40.0f : 0.0f;
    return {kColumnX[column], kBottomY + gap * static_cast<float>(row) + rise};
}

// The result keeps its five entries whatever the table holds; category c is at index c - 1. A
// missing or refused row affects its own category only.
std::vector<int> GcPlaceCounts() {
    std::vector<int> counts(std::begin(kShippedPlaces), std::end(kShippedPlaces));
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || user->m_categoryItemTable.empty()) return counts;
    for (int c = 1; c <= static_cast<int>(counts.size()); ++c) {
        auto it = user->m_categoryItemTable.find(c);
        if (it == user->m_categoryItemTable.end()) {
            Log::Warning("[GcMap] The category table has no row " + std::to_string(c) + "; its page keeps " +
                         std::to_string(counts[c - 1]) + " places.");
            continue;
        }
        int places = it->second.m_levelIndexNum;
        // Counts from 2 to 24 are accepted, both ends included.
        if (places < 2 || places > kMostPlaces) {
            Log::Error("[GcMap] Category " + std::to_string(c) + " asks for " + std::to_string(places) +
                       " places; its page keeps " + std::to_string(counts[c - 1]) + ".");
            continue;
        }
        counts[c - 1] = places;
    }
    return counts;
}

GameObject* BuildGcMapPages(GameObject* map) {
    GameObject* categories = Fill(map, "categories");
    const std::vector<int> counts = GcPlaceCounts();
    for (int c = 1; c <= static_cast<int>(counts.size()); ++c) BuildPage(categories, c, counts[c - 1]);
    return categories;
}

}  // namespace scenes

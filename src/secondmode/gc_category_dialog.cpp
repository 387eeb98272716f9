/*
 * Shows one map page, fills its nodes from table rows and joins neighbouring nodes with lines.
 * LoadData drives the rest: GetLevelObj gathers the nodes and hands them to the map, then each
 * accepted row goes to FillNode, and nodes still marked unfilled are reported. The lines are drawn
 * by the first load that finds at least two nodes; linesMade_ keeps later loads from drawing them
 * a second time.
 */
#include "secondmode/gc_category_dialog.h"

#include <cmath>
#include <string>

#include "data/resource_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "secondmode/copy_level.h"
#include "secondmode/gc_map_dialog.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

DataStruct::PropsData Prize(int id, int count) {
    DataStruct::PropsData prize;
    prize.m_id = id;
    prize.m_count = count;
    prize.m_discount = -1;
    return prize;
}

}  // namespace

void GcCategoryDialog::InitLineList() {
    // The lines live as long as the page; a fresh list only before the first fill.
    if (!linesMade_) m_lineObjs.clear();
}

void GcCategoryDialog::GetLevelObj() {
    m_levelObjs.clear();
    engine::GameObject* content = m_content.Get();
    if (!content || content->ChildCount() == 0) {
        engine::Log::Error("[GcCategoryDialog] Page '" + GetGameObject()->Name() +
                           "' has no content with a bee parent; it shows no path.");
        // The node list is already empty here, so LoadData goes on with n = 0 and refuses each row
        // it was given.
        return;
    }
    // With 8 children n is 7: children 0 to 6 become nodes and child 7 goes to the map as the
    // bee's parent. The check for zero children above also keeps this unsigned subtraction from
    // wrapping.
    const size_t n = content->ChildCount() - 1;
    for (size_t i = 0; i < n; ++i) m_levelObjs.emplace_back(content->Child(i));
    GcMapDialog* map = GetComponentInParent<GcMapDialog>(true);
    if (!map) map = GcMapDialog::GetInstance();
    if (!map) {
        engine::Log::Warning("[GcCategoryDialog] No map to hand the page's nodes to.");
        return;
    }
    map->m_levelObjs = m_levelObjs;
    map->m_parentObj = content->Child(n);
}

void GcCategoryDialog::LoadData(const std::vector<DataStruct::GameCopyItemInfo>& rows) {
    InitLineList();
    GetGameObject()->SetActive(true);
    GetLevelObj();
    const int n = static_cast<int>(m_levelObjs.size());
    // A page can be loaded more than once, so marks from the previous load are cleared first;
    // otherwise a place that lost its row would still count as filled.
    for (const auto& node : m_levelObjs)
        if (auto* level = node ? node->GetComponent<CopyLevel>() : nullptr) level->m_filled = false;
    // Node k holds place n - k: the last node is place 1.
    for (const auto& row : rows) {
        // With 7 nodes, place 7 goes to node 0 and place 1 to node 6. Place 8 would give k = -1
        // and place 0 would give k = 7, one past the end; both are refused before the list is
        // indexed.
        const int k = n - row.m_levelIndex;
        if (row.m_levelIndex < 1 || k < 0) {
            engine::Log::Error("[GcCategoryDialog] Row " + std::to_string(row.m_id) + " has place " +
                               std::to_string(row.m_levelIndex) + ", which page '" + GetGameObject()->Name() +
                               "' with " + std::to_string(n) + " nodes lacks; the row is refused.");
            continue;
        }
        FillNode(m_levelObjs[k].Get(), row);
    }
    for (int k = 0; k < n; ++k) {
        auto* level = m_levelObjs[k] ? m_levelObjs[k]->GetComponent<CopyLevel>() : nullptr;
        if (level && !level->m_filled)
            engine::Log::Warning("[GcCategoryDialog] Place " + std::to_string(n - k) + " of page '" +
                                 GetGameObject()->Name() + "' has no row; its node stays empty.");
    }
    if (!linesMade_ && n > 1) {
        for (int k = 0; k + 1 < n; ++k)
            if (m_levelObjs[k] && m_levelObjs[k + 1])
                DrawLine(m_levelObjs[k]->GetTransform()->Position(), m_levelObjs[k + 1]->GetTransform()->Position());
        linesMade_ = true;
    }
}

// Works on a bare node as well as on one filled before: a missing CopyLevel is added and the old
// values are overwritten. If two rows name the same place, the later one stays.
void GcCategoryDialog::FillNode(engine::GameObject* node, const DataStruct::GameCopyItemInfo& row) {
    if (!node) return;
    if (auto* image = node->GetComponent<engine::Image>())
        if (ResourceManager* resources = ResourceManager::GetInstance())
            image->SetSprite(resources->GetImageResource(row.m_bgImg));
    auto* level = node->GetComponent<CopyLevel>();
    if (!level) level = node->AddComponent<CopyLevel>();
    level->m_index = row.m_levelIndex;
    level->m_level = row.m_level;
    level->m_filled = true;
    // The first child is the label. Its text is set even for a prize node, where the label is then
    // hidden.
    if (engine::GameObject* label = node->Child(0)) {
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(std::to_string(row.m_level));
        label->SetActive(row.m_level != CopyLevel::kPrizeNode);
    }
    // Cleared so that loading the page again does not pile up prizes. A type of -1 marks an unused
    // slot, so a row may give none, one or two.
    level->m_levelPrizeList.clear();
    if (row.m_prizeType_1 != -1) level->m_levelPrizeList.push_back(Prize(row.m_prizeType_1, row.m_prizeNum_1));
    if (row.m_prizeType_2 != -1) level->m_levelPrizeList.push_back(Prize(row.m_prizeType_2, row.m_prizeNum_2));
}

// Stretches one template copy between the points, centred on their midpoint and turned about z.
// From (0, 0) to (30, 40) the position is (15, 20), the length 50 and the angle about 53 degrees;
// under a parent scaled by 0.5 the width becomes 100.
void GcCategoryDialog::DrawLine(engine::Vec3 a, engine::Vec3 b) {
    if (!m_lineTemplate || !m_rtUIParent) {
        engine::Log::Warning("[GcCategoryDialog] No line template or line parent; the path has no lines.");
        return;
    }
    engine::GameObject* line = engine::GameObject::Instantiate(m_lineTemplate.Get(), m_rtUIParent.Get());
    line->SetName("UILine");
    line->SetActive(true);
    const engine::Vec3 d{b.x - a.x, b.y - a.y, 0};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    engine::RectTransform* rt = engine::RectOf(line);
    line->GetTransform()->SetPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f});
    // Two equal points have length 0, and dividing by it would give no valid angle, so the line
    // stays unturned.
    const float angle = length > 0 ? std::atan2(d.y / length, d.x / length) * kRadToDeg : 0;
    line->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    line->GetTransform()->SetLocalScale({1, 1, 1});
    // The size is in the parent's units; the points are world points.
    const float scale = m_rtUIParent->GetTransform()->LossyScale().x;
    if (rt) rt->SetSizeDelta({scale > 0 ? length / scale : length, kLineThickness});
    m_lineObjs.emplace_back(line);
}

#pragma once
// GcCategoryDialog: one category's page on the map. It fills the path's
// nodes from the category's rows of the level table, draws the dotted
// lines between neighbouring nodes once, and hands the nodes and the bee's
// parent to the map.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"

class GcCategoryDialog : public engine::Component {
    ENGINE_COMPONENT(GcCategoryDialog)

public:
    // Fills the page from the category's rows, given last place first.
    void LoadData(const std::vector<DataStruct::GameCopyItemInfo>& rows);
    // The nodes (every child of m_content but the last) and the bee's
    // parent (the last), handed to the map.
    void GetLevelObj();
    // A copy of the line template from world point a to world point b.
    void DrawLine(engine::Vec3 a, engine::Vec3 b);
    void InitLineList();

    static constexpr float kLineThickness = 10;

    // Set in the scene.
    engine::Ref<engine::GameObject> m_rtUIParent;  // parent of the lines
    engine::Ref<engine::GameObject> m_lineTemplate;
    engine::Ref<engine::GameObject> m_content;  // the nodes, final place first; last child the bee's parent

    std::vector<engine::Ref<engine::GameObject>> m_levelObjs;
    std::vector<engine::Ref<engine::GameObject>> m_lineObjs;

protected:
    bool WantsUpdates() const override { return false; }

private:
    void FillNode(engine::GameObject* node, const DataStruct::GameCopyItemInfo& row);
    bool linesMade_ = false;
};

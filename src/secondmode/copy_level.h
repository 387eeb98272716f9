#pragma once
// CopyLevel: one node of a category page's path: its place on the path,
// its level number within the category (-1 for a prize node) and the
// prizes it pays.

#include <vector>

#include "engine/core/component.h"
#include "foundation/data_struct.h"

class CopyLevel : public engine::Component {
    ENGINE_COMPONENT(CopyLevel)

public:
    static constexpr int kPrizeNode = -1;

    // The node's own button: with a heart to spend, the level's task tip;
    // the run-time record points at this node either way.
    void OnClickSelect();
    bool IsPrizeNode() const { return m_level == kPrizeNode; }

    std::vector<DataStruct::PropsData> m_levelPrizeList;
    int m_index = 0;
    int m_level = 0;
    // A row of the level table was put on this node; a node left without
    // one (a place missing from the table) is never played.
    bool m_filled = false;

protected:
    bool WantsUpdates() const override { return false; }
};

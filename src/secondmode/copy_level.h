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

    // Where the node stands on the player's path.
    enum class NodeState { Open, Finished, Locked };

    // The node's own button: a finished or locked node says so; otherwise,
    // with a heart to spend, the level's task tip, the run-time record
    // pointing at this node either way.
    void OnClickSelect();
    bool IsPrizeNode() const { return m_level == kPrizeNode; }
    // Sets the state and the look that tells it: a finished node carries
    // its check mark ("done"), a locked one is dimmed under a lock ("lock").
    void SetNodeState(NodeState state);

    std::vector<DataStruct::PropsData> m_levelPrizeList;
    int m_index = 0;
    int m_level = 0;
    // A row of the level table was put on this node; a node left without
    // one (a place missing from the table) is never played.
    bool m_filled = false;
    NodeState m_state = NodeState::Open;

protected:
    bool WantsUpdates() const override { return false; }
};

#pragma once
// DailyItemDialog: one day's cell of the daily calendar. It keeps its row,
// shows the day number and takes the look of the day's state; a tap on it
// is wired by the calendar that places it.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "foundation/game_constants.h"

class DailyItemDialog : public engine::Component {
    ENGINE_COMPONENT(DailyItemDialog)

public:
    // Keeps the row and writes its day into the day number text.
    void LoadPrizeData(const DataStruct::DailyXmlItemData& row);
    // Claimed mark and button for `status`; states without a look of their
    // own leave what the cell showed before.
    void ChangeUI(GameConstants::DailyStatus status);

    engine::Ref<engine::GameObject> m_hasGetObj;
    engine::Ref<engine::GameObject> m_dateBgObj;
    engine::Ref<engine::GameObject> m_dayNumObj;  // carries the day's Text
    DataStruct::DailyXmlItemData m_itemData;
    // Looks the placed cell adds: the frame round today and the video
    // badge of a missed day that can still be made up.
    engine::Ref<engine::GameObject> m_todayObj;
    engine::Ref<engine::GameObject> m_makeUpObj;

protected:
    bool WantsUpdates() const override { return false; }
};

#pragma once
// QuestsItemDialog: one row of the quests list, a copy of the list's row
// template filled from one quests table row: the text, the progress bar of
// the quest's lifetime counter, its one or two prizes and, by its state, a
// Go button (play on), a Get button (claim) or the claimed mark.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/data_struct.h"

class QuestsItemDialog : public engine::Component {
    ENGINE_COMPONENT(QuestsItemDialog)

public:
    enum class State { InProgress, Claimable, Claimed };

    void LoadItemData(const DataStruct::QuestsItemInfo& row);
    void OnClickGet(const DataStruct::QuestsItemInfo& row);
    void OnClickGo();

    // The lifetime counter quest `id` reads; 0 for ids without one.
    static int QuestProgress(int id);
    // Whether quest `id` has its claim record (ids 1..11); false outside.
    static bool IsClaimed(int id);
    // The claim itself, run in the grant's step: the record, the quests
    // icon at rest and the list built again with the row claimed.
    static void RecordClaim(int id);

    State GetState() const { return state_; }
    const DataStruct::QuestsItemInfo& Row() const { return row_; }

    engine::Ref<engine::Text> m_contentText;
    engine::Ref<engine::GameObject> m_barObj;         // child 0 the fill image, child 1 the count text
    engine::Ref<engine::GameObject> m_onePrizeObj;    // child 0 a prize cell
    engine::Ref<engine::GameObject> m_twoPrizeObj;    // children 0 and 1 prize cells
    engine::Ref<engine::GameObject> m_btnGetorGoObj;  // child 0 the Go face, child 1 the Get face
    engine::Ref<engine::GameObject> m_completedObj;
    std::vector<std::shared_ptr<engine::Sprite>> m_propsImgList;  // by prize id - 1
    bool m_isTwoPrize = false;

protected:
    // Each copy wires its own button: a handler copied from the template
    // would act on the template's empty row.
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    bool UpdateQuestsBar(int id, int target);
    void ShowPrizeItems(int prize1, int count1, int prize2, int count2);
    void FillPrizeCell(engine::GameObject* cell, int prizeId, int count);
    void OnClickButton();

    DataStruct::QuestsItemInfo row_;
    State state_ = State::InProgress;
};

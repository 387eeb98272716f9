#pragma once
// QuestsListDialog<Self>: what both quests lists do. The list builds one
// row per quests table entry from its row template, the first three under
// the daily section and the rest under the quests section, and takes the
// hub's shown-dialog slot; closing tries an interstitial and clears the
// rows. The twins differ only in `Self::kStartIndex`, the first table row
// index they list.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "foundation/t_single_behaviour.h"

template <class Self>
class QuestsListDialog : public TSingleBehaviour<Self> {
public:
    // Row indexes up to this one go to the daily section.
    static constexpr int kLastDailyIndex = 2;

    void LoadData();
    void CloseDialog();

    engine::Ref<engine::GameObject> m_dailyContent;
    engine::Ref<engine::GameObject> m_questsContent;
    engine::Ref<engine::GameObject> m_questsPrfb;  // carries a QuestsItemDialog
    engine::Ref<engine::Image> m_imgTitle_1;
    engine::Ref<engine::Image> m_imgTitle_2;
    int m_questsID = 0;  // the quest whose prize is being claimed
    engine::Ref<engine::GameObject> m_questsItemObj;
    std::vector<engine::Ref<engine::GameObject>> m_questsItemObjList;

protected:
    QuestsListDialog() = default;
    QuestsListDialog(const QuestsListDialog&) = default;
    bool WantsUpdates() const override { return false; }
    void OnDestroy() override { ClearQuestsItems(); }

private:
    void ClearQuestsItems();
};

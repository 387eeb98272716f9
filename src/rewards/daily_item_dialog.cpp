#include "rewards/daily_item_dialog.h"

#include <string>

#include "data/user_data_container.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

using Status = GameConstants::DailyStatus;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

bool Claimed(int day) {
    const UserDataContainer* user = UserDataContainer::Instance();
    return user && day >= 1 && day <= GameConstants::DAILY_DAYS && user->m_getDailyReward[static_cast<size_t>(day - 1)];
}

}  // namespace

void DailyItemDialog::LoadPrizeData(const DataStruct::DailyXmlItemData& row) {
    m_itemData = row;
    if (auto* text = m_dayNumObj ? m_dayNumObj->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(row.m_day));
}

void DailyItemDialog::ChangeUI(Status status) {
    // The seventh days keep the look of their first state.
    if (status == Status::DS_SPECIAL_GIFTS) return;
    // Every mark follows the flags: a cell shown before the cycle turned
    // over must not keep last cycle's tick or its make-up button.
    const bool claimed = Claimed(m_itemData.m_day);
    const bool missed = status == Status::DS_BEFOREDAY_NO_GET;
    Show(m_hasGetObj, claimed && !missed);
    Show(m_todayObj, status == Status::DS_TODAY);
    Show(m_makeUpObj, missed);
    if (auto* button = GetGameObject()->GetComponent<engine::Button>())
        button->interactable = missed || (status == Status::DS_TODAY && !claimed);
}

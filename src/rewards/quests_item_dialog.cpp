/*
 * Turns one quest row into a visible state and acts on its button. Loading compares the quest's
 * counter with its target and checks the claim record, and the resulting state picks the button
 * face and what a click does. A claim goes out to the hub with a callback, and only that callback
 * writes the record and has the hub show the list again. User data is the shared source for
 * counters and records, so the rows keep no progress of their own.
 */
#include "rewards/quests_item_dialog.h"

#include <algorithm>
#include <string>

#include "data/language_instance.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "foundation/game_constants.h"
#include "puzzle/game_controller.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_dialog_v2.h"
#include "screens/ui_controller.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "ui/animation_controller.h"

namespace {

constexpr int kNoPrize = -1;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class T>
T* ChildComponent(engine::GameObject* parent, size_t index) {
    engine::GameObject* child = parent ? parent->Child(index) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// Decides which of the two list classes the row talks to; with no user data the old list is
// assumed.
bool OldUi() {
    UserDataContainer* user = UserDataContainer::GetInstance();
    return !user || user->m_showUIMark == GameConstants::UiVersionMark::OLD_UI;
}

DataStruct::PropsData Prize(int id, int count) {
    DataStruct::PropsData prize;
    prize.m_id = id;
    prize.m_count = count;
    prize.m_discount = -1.0f;
    return prize;
}

}  // namespace

// Some quests share a counter and differ only in their targets: 2 and 4 both read the "good"
// count, 3 and 12 the bonus words. The value is not capped here; UpdateQuestsBar does that for
// display.
int QuestsItemDialog::QuestProgress(int id) {
    UserDataContainer* user = UserDataContainer::GetInstance();
    GameController* game = GameController::Instance();
    if (!user) return 0;
    const DataStruct::ContnyInfo& praise = user->m_contnyInfo;
    switch (id) {
        case 2: case 4: return praise.m_goodNum;
        case 5: return praise.m_greatNum;
        case 6: return praise.m_excellentNum;
        case 7: return praise.m_amazingNum;
        case 8: return praise.m_unbelievableNum;
        case 9: return praise.m_outstandingNum;
        case 3: case 12: return user->m_completedBonusWordsNum;
        case 10: return game ? game->LastCompletedLevelNumber() : 0;
        case 11: return game ? game->GamePoints : 0;
        default: return 0;  // quest 1 never completes
    }
}

bool QuestsItemDialog::IsClaimed(int id) {
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (!user || id < 1 || id > GameConstants::QUEST_COUNT) return false;
    // Ids start at 1 and records at 0, so quest 11 is held at index 10. The range check above
    // keeps id 0 from wrapping to a huge index.
    return user->m_questsCompletedRecords[static_cast<size_t>(id - 1)];
}

// Static, and given only an id, so it still works when the row that started the claim has been
// destroyed.
void QuestsItemDialog::RecordClaim(int id) {
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (!user || id < 1 || id > GameConstants::QUEST_COUNT) return;
    // The record must be set before OnClickQuests below, or the rebuilt list would offer the same
    // prize again. It is also kept when there is no hub to refresh.
    user->m_questsCompletedRecords[static_cast<size_t>(id - 1)] = true;
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (!hub) return;
    if (engine::GameObject* icon = hub->m_questsIconObj.Get()) {
        if (auto* animator = icon->GetComponent<veltra::AnimationController>()) animator->SetEnabled(false);
        // Switching the animator off can leave the icon in the middle of a pulse, so its scale is
        // put back by hand.
        icon->GetTransform()->SetLocalScale({1, 1, 1});
    }
    hub->OnClickQuests();
}

void QuestsItemDialog::Start() {
    auto* button = m_btnGetorGoObj ? m_btnGetorGoObj->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The listener holds a checked reference rather than a bare `this`, as the row can be
    // destroyed while the button still has its handler.
    engine::Ref<QuestsItemDialog> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClickButton();
    });
}

void QuestsItemDialog::LoadItemData(const DataStruct::QuestsItemInfo& row) {
    // Kept first, because FillPrizeCell names the quest from `row_` in its warning and later
    // clicks claim from it.
    row_ = row;
    // ShowPrizeItems only ever raises this flag, so a row loaded again with a single prize needs
    // it lowered here.
    m_isTwoPrize = false;
    if (m_contentText) {
        LanguageInstance* texts = LanguageInstance::GetInstance();
        m_contentText->SetText(texts ? texts->GetLanguageByIndex(row.m_content) : "");
    }
    const bool complete = UpdateQuestsBar(row.m_id, row.m_count);
    // The claim record counts only once the target is reached. With a target of 10, progress 9
    // gives InProgress; progress 10 gives Claimable without a record and Claimed with one.
    state_ = !complete ? State::InProgress : IsClaimed(row.m_id) ? State::Claimed : State::Claimable;
    Show(m_btnGetorGoObj, state_ != State::Claimed);
    Show(m_completedObj, state_ == State::Claimed);
    if (m_btnGetorGoObj && state_ != State::Claimed) {
        if (engine::GameObject* go = m_btnGetorGoObj->Child(0)) go->SetActive(state_ == State::InProgress);
        if (engine::GameObject* get = m_btnGetorGoObj->Child(1)) get->SetActive(state_ == State::Claimable);
    }
    ShowPrizeItems(row.m_prize_1, row.m_prize_num_1, row.m_prize_2, row.m_prize_num_2);
}

// Returns whether the quest is complete. A target of 0 or less is never complete, leaves the bar
// as it was and keeps the division below from dividing by zero.
bool QuestsItemDialog::UpdateQuestsBar(int id, int target) {
    if (target <= 0) return false;
    // Capped so that overshoot still reads as full: a count of 130 against 100 shows "100/100" and
    // a share of exactly 1.
    const int progress = std::min(QuestProgress(id), target);
    const float share = static_cast<float>(progress) / static_cast<float>(target);
    engine::GameObject* bar = m_barObj.Get();
    if (auto* fill = ChildComponent<engine::Image>(bar, 0)) fill->SetFillAmount(share);
    if (auto* text = ChildComponent<engine::Text>(bar, 1))
        text->SetText(std::to_string(progress) + "/" + std::to_string(target));
    return share >= 1.0f;
}

void QuestsItemDialog::ShowPrizeItems(int prize1, int count1, int prize2, int count2) {
    // An id of -1 in the second place means the quest pays one prize; any other id, even one
    // without a picture, selects the two-prize layout.
    if (prize2 != kNoPrize) m_isTwoPrize = true;
    Show(m_onePrizeObj, !m_isTwoPrize);
    Show(m_twoPrizeObj, m_isTwoPrize);
    engine::GameObject* layout = (m_isTwoPrize ? m_twoPrizeObj : m_onePrizeObj).Get();
    if (!layout) return;
    FillPrizeCell(layout->Child(0), prize1, count1);
    if (m_isTwoPrize) FillPrizeCell(layout->Child(1), prize2, count2);
}

// The count label hangs under the picture, not under the cell, so a cell without its picture child
// shows nothing at all.
void QuestsItemDialog::FillPrizeCell(engine::GameObject* cell, int prizeId, int count) {
    engine::GameObject* picture = cell ? cell->Child(0) : nullptr;
    if (!picture) return;
    // For id 0 this wraps to a huge value, which is why the test below checks `prizeId >= 1` as
    // well as the list size.
    const size_t index = static_cast<size_t>(prizeId - 1);
    if (auto* image = picture->GetComponent<engine::Image>()) {
        if (prizeId >= 1 && index < m_propsImgList.size()) {
            image->SetSprite(m_propsImgList[index]);
        } else {
            image->SetSprite(nullptr);
            engine::Log::Warning("[QuestsItemDialog] Quest " + std::to_string(row_.m_id) + " names prize " +
                                 std::to_string(prizeId) + ", which has no picture.");
        }
    }
    if (auto* text = ChildComponent<engine::Text>(picture, 0)) text->SetText("x" + std::to_string(count));
}

void QuestsItemDialog::OnClickButton() {
    // `state_` dates from the last load. A Claimed row matches neither branch, so a click on it
    // does nothing.
    if (state_ == State::Claimable) OnClickGet(row_);
    else if (state_ == State::InProgress) OnClickGo();
}

void QuestsItemDialog::OnClickGet(const DataStruct::QuestsItemInfo& row) {
    // A row built before its quest was claimed must not pay it again.
    if (IsClaimed(row.m_id) || row.m_id < 1 || row.m_id > GameConstants::QUEST_COUNT) {
        engine::Log::Warning("[QuestsItemDialog] Quest " + std::to_string(row.m_id) +
                             " cannot be claimed (taken already, or no claim record).");
        return;
    }
    // Notes the quest being claimed on whichever list is in use, before the claim dialog opens.
    if (OldUi()) {
        if (QuestsDialog* list = QuestsDialog::GetInstance()) list->m_questsID = row.m_id;
    } else if (QuestsDialogV2* list = QuestsDialogV2::GetInstance()) {
        list->m_questsID = row.m_id;
    }
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (!hub) {
        engine::Log::Error("[QuestsItemDialog] No hub to open the prize claim with.");
        return;
    }
    // The callback may run after this row is gone, and `row` usually refers to its `row_`, so only
    // the number is captured.
    const int id = row.m_id;
    // Nothing is recorded at this point; the quest stays unclaimed until the hub's side runs the
    // callback. A one-prize quest passes id -1 as its second prize.
    hub->OpenGetPrizeDialog(Prize(row.m_prize_1, row.m_prize_num_1), Prize(row.m_prize_2, row.m_prize_num_2),
                            static_cast<int>(GameConstants::PrizeSource::QUESTS), nullptr,
                            [id] { RecordClaim(id); });
    LogInstance::Log("QuestsItemDialog::OnClickGet() ", 1);
}

void QuestsItemDialog::OnClickGo() {
    // Closing the list destroys this row; nothing of it is used after.
    if (OldUi()) {
        if (QuestsDialog* list = QuestsDialog::GetInstance()) list->CloseDialog();
    } else if (QuestsDialogV2* list = QuestsDialogV2::GetInstance()) {
        list->CloseDialog();
    }
    if (UIController* shell = UIController::Instance()) shell->OnMainScreenPlayClicked();
}

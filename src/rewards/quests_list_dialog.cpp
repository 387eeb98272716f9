/*
 * Fills a quests list from the user data's table and tears it down again. Opening clears old rows,
 * copies the template once per usable table row, then takes the hub's dialog slot and requests an
 * interstitial; closing tries to show one and gives the slot back. The list of row objects is what
 * ties the two together, since clearing destroys exactly the rows recorded there.
 */
#include "rewards/quests_list_dialog.h"

#include <string>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "foundation/game_constants.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_dialog_v2.h"
#include "rewards/quests_item_dialog.h"
#include "shell/game_screen_dialog.h"

namespace {

// The claim records hold quests 1..11 only; a row outside them, or with no
// target to reach, could never be claimed once, so it is not listed.
const DataStruct::QuestsItemInfo* ListableRow(const UserDataContainer& user, int key) {
    // The lookup is by table key, not by quest id; the id is checked separately because it is what
    // picks the claim record.
    const auto* row = UserDataContainer::FindRow(user.m_questsItemTable, key);
    std::string reason;
    if (!row) reason = "is missing";
    else if (row->m_id < 1 || row->m_id > GameConstants::QUEST_COUNT)
        reason = "has quest id " + std::to_string(row->m_id) + ", outside 1.." + std::to_string(GameConstants::QUEST_COUNT);
    else if (row->m_count <= 0)
        reason = "has target " + std::to_string(row->m_count) + ", not above 0";
    // An empty reason means every check passed. The checks run in order, so a missing row is
    // caught before its fields are read.
    if (reason.empty()) return row;
    engine::Log::Warning("[QuestsDialog] databin/questsItem row " + std::to_string(key) + " " + reason +
                         "; the row is skipped.");
    return nullptr;
}

}  // namespace

template <class Self>
void QuestsListDialog<Self>::LoadData() {
    // Opening can happen with rows still present, as after a claim, and without this each quest
    // would be listed twice.
    ClearQuestsItems();
    // `this->` is required, here and below, because the base class depends on the template
    // parameter and its members are not found by plain name.
    this->GetGameObject()->SetActive(true);
    if (ResourceManager* resources = ResourceManager::GetInstance()) {
        auto title = resources->GetImageResource(GameConstants::ImageResId::UI_QUSETS_TITLE_BG);
        for (auto* image : {m_imgTitle_1.Get(), m_imgTitle_2.Get()})
            if (image) image->SetSprite(title);
    }
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (user && m_questsPrfb) {
        const int rows = static_cast<int>(user->m_questsItemTable.size());
        // `i` counts from 0 while table keys count from 1. With a start index of 1, keys 2 and 3
        // go to the daily section and 4 onward to the quests section. The lookup expects keys 1 to
        // the table's size without gaps; a key it cannot find costs one row, with a warning.
        for (int i = Self::kStartIndex; i < rows; ++i) {
            const DataStruct::QuestsItemInfo* row = ListableRow(*user, i + 1);
            if (!row) continue;
            // The section follows the table position, so a skipped row leaves its section one
            // short and no later row moves up.
            engine::GameObject* section = (i <= kLastDailyIndex ? m_dailyContent : m_questsContent).Get();
            engine::GameObject* copy = engine::GameObject::Instantiate(m_questsPrfb.Get(), section);
            m_questsItemObj = copy;
            if (auto* item = copy->GetComponent<QuestsItemDialog>()) item->LoadItemData(*row);
            engine::Transform* transform = copy->GetTransform();
            // Scale and depth are reset after parenting, so the copy lies flat in its section at
            // normal size; x and y stay as they were.
            transform->SetLocalScale({1, 1, 1});
            const engine::Vec3 at = transform->LocalPosition();
            transform->SetLocalPosition({at.x, at.y, 0});
            // Activated after filling, so a template kept inactive still gives visible rows that
            // already hold their quest.
            copy->SetActive(true);
            m_questsItemObjList.emplace_back(copy);
        }
    } else {
        engine::Log::Error("[QuestsDialog] The list needs the user data and its row template.");
    }
    // Taken even when no rows could be built, which keeps it paired with the release in
    // CloseDialog.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->TakeShowDialog(this->GetGameObject());
    if (AdsManager* ads = AdsManager::GetInstance()) {
        if (engine::Application::PlatformName() == "Android") ads->RequestInterstitialAdsIgnoreLimit();
        else ads->RequestInterstitialAds();
    }
}

template <class Self>
void QuestsListDialog<Self>::CloseDialog() {
    AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
    ClearQuestsItems();
    this->GetGameObject()->SetActive(false);
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ReleaseShowDialog(this->GetGameObject());
}

// Entries may already be empty if a row was destroyed elsewhere, hence the test. Emptying the list
// afterwards makes a second call harmless, such as OnDestroy following CloseDialog.
template <class Self>
void QuestsListDialog<Self>::ClearQuestsItems() {
    for (auto& row : m_questsItemObjList)
        if (row) engine::GameObject::Destroy(row.Get());
    m_questsItemObjList.clear();
}

// The member bodies live in this source file, so other files can link only to the versions
// instantiated here. A further list class needs its own line, and its own `kStartIndex`.
template class QuestsListDialog<QuestsDialog>;
template class QuestsListDialog<QuestsDialogV2>;

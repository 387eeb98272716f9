/*
 * Each opening grades the current streak, saves the user data and restarts the timer that closes
 * the popup. The streak and the praise counters live in the shared user data, not in the dialog.
 */
#include "screens/contny_effect_dialog.h"

#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "foundation/image_res_id.h"

void ContnyEffectDialog::LoadData() {
    ++openCount_;
    StartEffect();
    // The latest praise owns the hide: an older hide would cut it short.
    CancelInvoke("HideEffect");
    Invoke("HideEffect", [this] { HideEffect(); }, kShowSeconds);
}

void ContnyEffectDialog::StartEffect() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    using Id = GameConstants::ImageResId;
    DataStruct::ContnyInfo& counts = user->m_contnyInfo;
    struct Grade {
        Id image;
        int32_t* counter;
    };
    // Ordered by streak, starting at two: a streak of 4 picks index 2, the excellent grade.
    const Grade grades[] = {
        {Id::UI_CONTYEFF_GOOD, &counts.m_goodNum},           {Id::UI_CONTYEFF_GREAT, &counts.m_greatNum},
        {Id::UI_CONTYEFF_EXCELLENT, &counts.m_excellentNum}, {Id::UI_CONTYEFF_AMAZING, &counts.m_amazingNum},
        {Id::UI_CONTYEFF_UNBELIVEABLE, &counts.m_unbelievableNum},
        {Id::UI_CONTYEFF_OUTSTANDING, &counts.m_outstandingNum},
    };
    const int streak = user->m_contnyWordNum;
    if (streak >= 2 && streak <= 7) {
        const Grade& grade = grades[streak - 2];
        auto* image = GetGameObject()->GetComponent<engine::Image>();
        ResourceManager* resources = ResourceManager::GetInstance();
        if (image && resources) image->SetSprite(resources->GetImageResource(grade.image));
        // Counted even when the picture could not be set.
        ++*grade.counter;
    } else {
        // A streak of 8, or one below 2, lands here: no counter rises and the image keeps its
        // earlier sprite.
        user->m_contnyWordNum = 1;
    }
    DataStorageManager::SaveUserData();
}

void ContnyEffectDialog::HideEffect() {
    // The popup may already have been closed by the time the timer fires.
    if (IsShowing()) Hide(true);
}

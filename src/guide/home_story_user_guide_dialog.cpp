/*
 * Leads the player through three spotlight steps, each handled only once TakeStep accepts it and
 * each moving m_curStep on before anything else happens. The second step gets its target from the
 * room through SetStepTwoObj.
 */
#include "guide/home_story_user_guide_dialog.h"

#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "guide/home_story.h"
#include "screens/not_enough_star_dialog.h"
#include "shell/game_screen_dialog.h"

void HomeStoryUserGuideDialog::OpenDiaolg() {
    if (engine::GameObject* parent = GetGameObject()->Parent(); parent && !parent->ActiveSelf())
        parent->SetActive(true);
    SpotlightGuide::OpenDiaolg();
}

void HomeStoryUserGuideDialog::SetStepTwoObj(engine::GameObject* button) {
    // Makes sure slot 1 exists; the target must then be stored before AlignStep, which is given
    // only the index.
    if (m_realStepObjs.size() < 2) m_realStepObjs.resize(2);
    m_realStepObjs[1] = button;
    AlignStep(1);
    StartGuide();
}

void HomeStoryUserGuideDialog::OnClickStep_One() {
    if (!TakeStep(0)) return;
    // Set before the hub call, since the room's opening can reach StartGuide inside it.
    m_curStep = 1;
    // The room, opening, hands its furnishing to SetStepTwoObj.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->OnClickOpenHomeStoryDialog();
    else engine::Log::Warning("HomeStoryUserGuideDialog: no hub to open the home story with");
}

void HomeStoryUserGuideDialog::OnClickStep_Two() {
    if (!TakeStep(1)) return;
    m_curStep = 2;
    if (HomeStory* story = HomeStory::GetInstance()) {
        // A cost of 5 with 3 stars opens the notice for 2; with enough stars it stays closed.
        const int shortfall = story->m_guideItemCost - story->m_starNum;
        if (shortfall >= 1) story->ShowNotEnoughStarDialog(shortfall);
    }
    StartGuide();
}

void HomeStoryUserGuideDialog::OnClickStep_Three() {
    if (!TakeStep(2)) return;
    m_curStep = 3;
    NotEnoughStarDialog::WithInstance("leaving the home story at the guide's end",
                                      [](NotEnoughStarDialog& notice) { notice.OnClickContinue(); });
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_storySecondGuideCompleteMark = true;
    DataStorageManager::SaveUserData();
    HideGuide();
}

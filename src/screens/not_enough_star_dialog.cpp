#include "screens/not_enough_star_dialog.h"

#include "ads/ads_manager.h"
#include "guide/home_story.h"
#include "screens/level_complete_popup.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"

std::string NotEnoughStarDialog::MessageFor(int missingStars) {
    return "Beat " + std::to_string(missingStars) + " more stars to unlock";
}

void NotEnoughStarDialog::OpenDialog(int missingStars) {
    if (m_numText) m_numText->SetText(MessageFor(missingStars));
    GetGameObject()->SetActive(true);
    // In the hub's slot, so the back key closes the notice first.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->TakeShowDialog(GetGameObject());
    // Loaded now so one is ready later; nothing shows here.
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
}

void NotEnoughStarDialog::Hide() {
    GetGameObject()->SetActive(false);
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ReleaseShowDialog(GetGameObject());
}

void NotEnoughStarDialog::OnClickClose() { Hide(); }

void NotEnoughStarDialog::OnClickContinue() {
    Hide();
    if (HomeStory* story = engine::GameObject::FindObjectOfType<HomeStory>()) story->HideDialog();
    // A popup that is not showing plays as the main screen's button does.
    if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) {
        popup->OnPlayNextClicked();
        return;
    }
    if (UIController* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
}

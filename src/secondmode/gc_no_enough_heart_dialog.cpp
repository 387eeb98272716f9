/*
 * Fills the dialog on LoadData, then copies the map's countdown text each frame. A purchase takes
 * the coins, refills the hearts, ends the running second-mode game and saves; too few coins lead
 * to the store instead.
 */
#include "secondmode/gc_no_enough_heart_dialog.h"

#include <string>

#include "data/user_data_container.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_save_now.h"
#include "shell/game_screen_dialog.h"

using Id = GameConstants::ImageResId;

namespace {

GcMapDialog* Map() {
    GameCopyMain* gc = GameCopyMain::GetInstance();
    // The dialog held by the controller comes first and the static instance is the fallback;
    // Update allows for neither being there.
    if (gc && gc->m_gcMapDialog)
        if (auto* map = gc->m_gcMapDialog->GetComponent<GcMapDialog>()) return map;
    return GcMapDialog::GetInstance();
}

}  // namespace

void GcNoEnoughHeartDialog::LoadData() {
    ShowDialog();
    gc_end::SetPicture(m_bgImg, Id::UI_COMMON_PRIZEBG);
    gc_end::SetPicture(m_flowerImg1, Id::UI_COMMON_FLOWER_1);
    gc_end::SetPicture(m_flowerImg2, Id::UI_COMMON_FLOWER_2);
    gc_end::SetPicture(m_heartImg, Id::UI_GC_MAIN_HEART);
    UserDataContainer* user = UserDataContainer::Instance();
    if (m_heartNum) m_heartNum->SetText(std::to_string(user ? user->m_gameCopyData.m_heartCount : 0));
    if (m_heartPriceText) m_heartPriceText->SetText(std::to_string(kPrice));
    Update();
}

void GcNoEnoughHeartDialog::Update() {
    if (!m_heartTimeText) return;
    if (GcMapDialog* map = Map()) m_heartTimeText->SetText(map->m_heartTimeText);
}

void GcNoEnoughHeartDialog::OnClickBuyHeart() {
    CloseDialog();
    GameController* game = GameController::Instance();
    UserDataContainer* user = UserDataContainer::Instance();
    // Exactly 280 coins are enough; 279 open the store and leave coins and hearts untouched.
    if (!game || !user || game->Coins() < kPrice) {
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowStoreDialog();
        return;
    }
    game->GiveCoinsIAP(-kPrice);
    // Set, not added: one heart left still ends at 3. The running count and the saved one must
    // change together, or they would disagree after the purchase.
    user->m_gameCopyData.m_heartCount = kFullHearts;
    user->m_gameCopySaveData.m_heartNum = kFullHearts;
    // Also clears m_levelWon, which the plain CloseDialog call above is not relied on to do.
    OnClickClose();
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->CloseGcGame();
    // The coins are in the puzzle save, the hearts in the user data: both
    // land now, so a kill before the next pause neither loses nor gives.
    gc_end::SaveUserDataAndPuzzleNow();
}

void GcNoEnoughHeartDialog::OnClickClose() {
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_gameCopyData.m_levelWon = false;
    CloseDialog();
}

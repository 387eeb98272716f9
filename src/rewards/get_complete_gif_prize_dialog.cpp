#include "rewards/get_complete_gif_prize_dialog.h"

#include "data/user_data_container.h"
#include "shell/game_screen_dialog.h"

void GetCompleteGifPrizeDialog::OpenDialog(int levelNumber) {
    m_levelNumber = levelNumber;
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_nextLevelMark = true;
    ShowDialog();
}

void GetCompleteGifPrizeDialog::OnClickNext() {
    CloseDialog();
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowHomeStoryDialog();
}

#pragma once
// LuckyChestDialog: the lucky chest game between levels. Five chests slide
// out; each opens for one rewarded video and hands one of five prizes of
// distinct slots of the prize table to the grant dialog. Next (or the close
// icon) leaves at any time.

#include <memory>
#include <vector>

#include "rewards/lucky_game_dialog.h"

class LuckyChestDialog : public LuckyGameDialog {
    ENGINE_COMPONENT(LuckyChestDialog)

public:
    void OpenDialog();
    void LoadData();

    void StartMoveChest();
    void EnableChests();
    void ShowNextIcon();
    void ShowCloseIcon();
    void ShowChooseText();

    void OnClickOpenLuckyChest(int index);
    void OnRewardVideoComplete(AdPlacement placement) override;
    void GetPrize();
    // Locks or frees the close icon.
    void ChangeBtnInteractable(bool interactable);

    void OnClickClose();
    void OnClickNext();

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> m_chestObjs;

    // Run time.
    float m_moveDuration = 2.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void SetChestChoosable(int chest, bool choosable);

    // The closed chest's picture, kept for the next opening.
    std::shared_ptr<engine::Sprite> closedChest_;
};

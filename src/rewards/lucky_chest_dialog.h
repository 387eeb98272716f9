#pragma once
// LuckyChestDialog: the lucky chest game between levels. Five chests slide
// out; each opens for one rewarded video and hands one of five prizes of
// distinct slots of the prize table to the grant dialog. Next (or the close
// icon) leaves at any time.

#include <memory>
#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data_struct.h"
#include "rewards/reward_video_wait.h"
#include "shell/hub_dialog.h"

class LuckyChestDialog : public HubDialog, public IRewardVideoListener {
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
    engine::Ref<engine::Image> m_titleBgImg;
    engine::Ref<engine::GameObject> m_closeObj;
    engine::Ref<engine::GameObject> m_btnNextObj;
    std::vector<engine::Ref<engine::GameObject>> m_chestObjs;
    engine::Ref<engine::GameObject> m_chooseTextObj;
    std::vector<engine::Ref<engine::RectTransform>> m_triangleTargets;

    // Run time.
    std::vector<DataStruct::PropsData> m_prizeDatas;
    int m_selectIndex = 0;
    int m_prizeIndex = 0;
    float m_moveDuration = 2.0f;
    bool m_isWatchedAds = false;

protected:
    void Start() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

private:
    void SetChestChoosable(int chest, bool choosable);

    // The closed chest's picture, kept for the next opening.
    std::shared_ptr<engine::Sprite> closedChest_;
    RewardVideoWait video_;
};

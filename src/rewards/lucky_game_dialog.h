#pragma once
// LuckyGameDialog: what the lucky card game and the lucky chest have alike:
// a title, close and Next controls, a "choose" line, the pieces' places at
// rest, the prize pool of the opening and the pick waiting on its video.

#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data_struct.h"
#include "rewards/reward_video_wait.h"
#include "shell/hub_dialog.h"

class LuckyGameDialog : public HubDialog, public IRewardVideoListener {
public:
    // Set in the scene.
    engine::Ref<engine::Image> m_titleBgImg;
    engine::Ref<engine::GameObject> m_closeObj;
    engine::Ref<engine::GameObject> m_btnNextObj;
    engine::Ref<engine::GameObject> m_chooseTextObj;
    std::vector<engine::Ref<engine::RectTransform>> m_triangleTargets;

    // Run time.
    std::vector<DataStruct::PropsData> m_prizeDatas;
    int m_selectIndex = 0;
    int m_prizeIndex = 0;
    bool m_isWatchedAds = false;

protected:
    bool WantsUpdates() const override { return true; }

    RewardVideoWait video_;
};

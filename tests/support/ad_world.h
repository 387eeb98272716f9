#pragma once
// A small world for tests of the ads: the shipped settings' ad ids, the
// event bus, the player's data, the level controller, the tips and the text
// table, and an ad manager whose networks have started and loaded. Tests
// script the stand-in networks before Start(). The networks' work runs on
// the main thread as the frames step, so frame counts are exact.

#include <string>

#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "guide/tip_manager.h"
#include "puzzle/game_controller.h"
#include "support/driven_services.h"
#include "support/engine_fixture.h"
#include "support/wait_until.h"

namespace testsupport {

// The level controller with the player's progress set by the test.
class LevelAt : public GameController {
    ENGINE_COMPONENT(LevelAt)

public:
    void Set(int lastCompleted) { lastCompletedLevelNumber_ = lastCompleted; }
};

class AdWorldTest : public EngineTest {
protected:
    void SetUp() override;

    // Adds the ad manager and steps until both networks have started and
    // the first loads have answered.
    void Start();
    // Steps frames until `done` or `seconds` of frames have passed.
    template <class F>
    bool FramesUntil(F done, float seconds = 5.0f) {
        return testsupport::StepsUntil(done, [&] { NetworkFrame(); }, static_cast<long long>(seconds / kFrame));
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) NetworkFrame();
    }
    void NetworkFrame() { Step(1, kFrame); }

    // The unit ids the shipped settings give each network's slots.
    static std::string AdmobRewardId();
    static std::string AdmobOpenId();
    static std::string AdmobInterstitialId(int tier, int position);
    static std::string TopOnInterstitialId();
    static std::string TopOnRewardId();
    static std::string TopOnBannerId();

    bool TipShowing() const;
    std::string TipText() const;

    static constexpr float kFrame = 1.0f / 30.0f;

    testsupport::DrivenServices driven_;

    AdsManager* ads_ = nullptr;
    UserDataContainer* user_ = nullptr;
    LevelAt* level_ = nullptr;
    TipManager* tips_ = nullptr;
    engine::GameObject* fade_ = nullptr;
};

}  // namespace testsupport

#pragma once
// GlowwormMoveDialog: the flight of the free glowworms. Its object is the
// container; two or three glowworms leave their resting place half a second
// apart, each flies to the first letter of its target word, lights the word
// on the board, flies on to the word's last letter and vanishes. The last
// one to vanish hides the container.
//
// A level with fewer target words than glowworms sends only as many as it
// has targets; with none, the container is hidden at once.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data_struct.h"

class GlowwormMoveDialog : public engine::Component {
    ENGINE_COMPONENT(GlowwormMoveDialog)

public:
    static constexpr int kMaxGlowworms = 3;
    // After LoadData; glowworm k leaves kFirstLaunch + k * kLaunchGap later.
    static constexpr float kFirstLaunch = 1.0f;
    static constexpr float kLaunchGap = 0.5f;

    void LoadData();
    // Turns `glowworm` about z so that its local up points at `worldPosition`.
    static void StartRotate(engine::GameObject* glowworm, engine::Vec3 worldPosition);

    // How many glowworms fly in the run under way.
    int FlyingCount() const { return flying_; }

    engine::Ref<engine::GameObject> m_gwmObj1, m_gwmObj2, m_gwmObj3;
    float m_flightTime = 2.0f;
    int m_glowwormCount = 2;
    std::vector<DataStruct::GlowwormBoardData> m_targetWords;
    engine::Ref<engine::RectTransform> m_wordStart1, m_wordStart2, m_wordStart3;
    engine::Ref<engine::RectTransform> m_wordEnd1, m_wordEnd2, m_wordEnd3;

protected:
    bool WantsUpdates() const override { return false; }

private:
    // k is 0-based here; the fields above count from 1.
    engine::GameObject* Glowworm(int k) const;
    engine::Ref<engine::RectTransform>& WordStart(int k);
    engine::Ref<engine::RectTransform>& WordEnd(int k);

    void LaunchGlowworm(int k);
    void OnGlowwormAtWordStart(int k);
    void OnGlowwormAtWordEnd(int k);
    void FlyTo(int k, engine::RectTransform* target, void (GlowwormMoveDialog::*arrived)(int));

    int flying_ = 0;
};

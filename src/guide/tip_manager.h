#pragma once
// TipManager: one short line over the game that shows itself and hides
// itself after a number of seconds. Nothing is queued: a request while a tip
// is visible is dropped.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

class TipManager : public engine::Component {
    ENGINE_COMPONENT(TipManager)

public:
    // The manager callers use: the first living one. Null before one is
    // created and after it is destroyed.
    static engine::Ref<TipManager> s_instance;
    static TipManager* GetInstance() { return s_instance.Get(); }

    // Shows `text` for `seconds` of game time, unless a tip is visible.
    void ShowTips(const std::string& text, float seconds);

    // The label; its object being on is the whole state of the tip.
    engine::Ref<engine::Text> m_tipsText;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    bool TipVisible() const;
    void SetTipVisible(bool visible);
    engine::Routine HideTipsAfter(float seconds);

    engine::RoutineHandle hiding_;
};

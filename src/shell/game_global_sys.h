#pragma once
// GameGlobalSys: the start-up sequence of the global services, in a fixed order.

#include "engine/core/component.h"
#include "engine/core/ref.h"

class GameGlobalSys : public engine::Component {
    ENGINE_COMPONENT(GameGlobalSys)

public:
    static GameGlobalSys* GetInstance() { return instance_.Get(); }
    void InitializeGlobalSetting();
    // Reads the game's settings file and hands its values to the server
    // exchange; the privacy dialog takes its address when the main scene is
    // built. The first step of the start-up.
    static void ApplyGameSettings();

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<GameGlobalSys> instance_;
};

#pragma once
// GameGlobalSys: the start-up sequence of the global services, in a fixed order.

#include "engine/core/component.h"
#include "engine/core/ref.h"

class GameGlobalSys : public engine::Component {
    ENGINE_COMPONENT(GameGlobalSys)

public:
    static GameGlobalSys* GetInstance() { return instance_.Get(); }
    void InitializeGlobalSetting();

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<GameGlobalSys> instance_;
};

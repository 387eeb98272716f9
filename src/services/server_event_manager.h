#pragma once
// ServerEventManager: a second event front that forwards to both sinks with
// no switches. Nothing in the game sends through it.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class ServerEventManager : public engine::Component {
    ENGINE_COMPONENT(ServerEventManager)

public:
    static ServerEventManager* GetInstance() { return instance_.Get(); }

    void InitializeEvent() {}
    void SendEvent(std::string_view name) const;

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<ServerEventManager> instance_;
};

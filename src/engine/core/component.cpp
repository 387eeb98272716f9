#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled) {
        Lifecycle::SyncComponent(*this);
    } else if (enabledDelivered_) {
        Lifecycle::DisableOnly(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !destroying_;
}

// @@ROUTINE-IMPL@@
void Component::StopAllRoutines() {}
void Component::CancelInvoke() {}

}  // namespace engine

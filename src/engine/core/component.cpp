/*
 * Connects a component to its owning object and passes its routines and timed calls to shared
 * schedulers, with the component's pointer as owner so they can be stopped together. Switching
 * enabled reaches Lifecycle only while the object is active in its hierarchy. Without an object,
 * the transform is null, the name is empty and routines are refused.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/timed_calls.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    // Static, so the returned reference stays valid when there is no object.
    static const std::string none;
    return gameObject_ ? gameObject_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::MarkStructureChanged();
    // On an inactive object only the flag and the structure mark change; nothing is delivered from
    // here.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled) {
        Lifecycle::SyncComponent(*this);
    } else if (enabledDelivered_) {
        // Reached only if enabledDelivered_ is set, so a component whose enabling was not
        // delivered gets no disable.
        Lifecycle::DisableOnly(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy() && !destroying_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Does not test enabled_, so a disabled component on an active object can still start
    // routines.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy() || destroying_) {
        Log::Warning("A routine could not be started on " + TypeSimpleName() + " of \"" + Name() +
                     "\" because its object is inactive; activate the object first.");
        return {};
    }
    return RoutineScheduler::Default().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Default().Stop(handle); }
void Component::StopAllRoutines() { RoutineScheduler::Default().StopAll(this); }

void Component::Invoke(std::string name, std::function<void()> call, float delay) {
    TimedCalls::Default().Invoke(this, std::move(name), std::move(call), delay);
}

void Component::InvokeRepeating(std::string name, std::function<void()> call, float delay, float rate) {
    TimedCalls::Default().InvokeRepeating(this, std::move(name), std::move(call), delay, rate);
}

void Component::CancelInvoke(const std::string& name) { TimedCalls::Default().Cancel(this, name); }
void Component::CancelInvoke() { TimedCalls::Default().CancelAll(this); }
bool Component::IsInvoking(const std::string& name) const { return TimedCalls::Default().IsInvoking(this, name); }
bool Component::IsInvoking() const { return TimedCalls::Default().IsInvoking(this); }

}  // namespace engine

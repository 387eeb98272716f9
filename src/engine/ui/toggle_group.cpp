/*
 * Enforces the one-on rule by calling back into the toggles it holds. Toggle::Set reports to
 * NotifyToggleOn, which switches the other members off through their own Set; those nested calls
 * end there, as a toggle going off reports back only if none is left on.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/toggle.h"

namespace engine {

// Builds a separate list without expired references, so listeners that register or unregister
// toggles do not disturb a caller's loop.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const auto& c : toggles_)
        if (auto* t = dynamic_cast<Toggle*>(c.Get())) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // SetGroup and OnEnable may both register the same toggle; it is held once.
    for (const auto& c : toggles_)
        if (c == &toggle) return;
    toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Component>& c) { return c == &toggle || c == nullptr; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    std::vector<Toggle*> members = Members();
    if (std::find(members.begin(), members.end(), &toggle) == members.end()) {
        Log::Error("ToggleGroup \"" + GetGameObject()->Path() + "\": toggle \"" + toggle.GetGameObject()->Path() +
                   "\" is not in this group; give it the group with Toggle::SetGroup first.");
        return;
    }
    for (Toggle* t : members) {
        if (t == &toggle) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Members())
        if (t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Members())
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle straight back on. Listeners called in
    // the loop see the temporary value.
    allowSwitchOff = true;
    for (Toggle* t : Members()) {
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> members = Members();
    if (members.empty()) return;
    if (!allowSwitchOff && !AnyTogglesOn()) {
        members.front()->SetIsOn(true);
        NotifyToggleOn(*members.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    // Keeps the toggle that joined first; as it stays on, the others are free to go off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine

/*
 * Keeps the entry list and the hub's slot in step. Open, Close and OpenedBeforeThisFrame all go
 * through Top, which first adopts a dialog found in the slot, then drops the hidden ones and
 * rewrites the slot.
 */
#include "shell/shown_dialogs.h"

#include <algorithm>

#include "engine/core/time.h"

namespace {

bool IsShown(const engine::Ref<engine::GameObject>& dialog) { return dialog && dialog->ActiveSelf(); }

}  // namespace

void ShownDialogs::Open(engine::GameObject* dialog) {
    // Adopts a dialog placed in the slot from outside before the slot is overwritten; otherwise it
    // would get no entry.
    Top();
    Forget(dialog);
    entries_.push_back({dialog, engine::Time::FrameCount()});
    slot_ = dialog;
}

void ShownDialogs::Close(engine::GameObject* dialog) {
    Forget(dialog);
    // Cleared before Top runs, which would otherwise adopt the closed dialog again while it is
    // still active.
    if (slot_.Get() == dialog) slot_ = nullptr;
    Top();
}

void ShownDialogs::Forget(engine::GameObject* dialog) {
    std::erase_if(entries_, [dialog](const Entry& e) { return e.dialog.Get() == dialog; });
}

engine::GameObject* ShownDialogs::Top() {
    engine::GameObject* outside = slot_.Get();
    if (outside && IsShown(slot_) && (entries_.empty() || entries_.back().dialog.Get() != outside)) {
        Forget(outside);
        entries_.push_back({outside, engine::Time::FrameCount()});
    }
    std::erase_if(entries_, [](const Entry& e) { return !IsShown(e.dialog); });
    slot_ = entries_.empty() ? nullptr : entries_.back().dialog.Get();
    return slot_.Get();
}

std::vector<engine::GameObject*> ShownDialogs::OpenedBeforeThisFrame() {
    Top();
    std::vector<engine::GameObject*> earlier;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->openedFrame < engine::Time::FrameCount()) earlier.push_back(it->dialog.Get());
    return earlier;
}

/*
 * Finds popups by id and keeps those on display in activePopups, the newest at the back. Show
 * pushes the popup before showing it; the entry is removed again when the popup reports back
 * through OnPopupHiding.
 */
#include "ui/popup_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Qev {

void PopupManager::Awake() {
    SingletonComponent::Awake();
    activePopups.clear();
    for (PopupInfo& info : popupInfos)
        if (info.popup) info.popup->Initialize();
}

// With duplicate ids the first entry wins, even if its popup is unset.
Popup* PopupManager::GetPopupById(const std::string& id) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.Get();
    return nullptr;
}

Popup* PopupManager::PushById(const std::string& id) {
    Popup* popup = GetPopupById(id);
    if (!popup) {
        engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
        return nullptr;
    }
    // Pushing a popup that is already up would leave a stale entry behind
    // after its hide, and the back key would then close nothing.
    bool onStack = std::any_of(activePopups.begin(), activePopups.end(),
                               [popup](const engine::Ref<Popup>& p) { return p == popup; });
    if (!onStack) activePopups.push_back(popup);
    return popup;
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed onClosed, bool immediate) {
    if (Popup* popup = PushById(id)) popup->Show(inData, std::move(onClosed), immediate);
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed onClosed) {
    if (Popup* popup = PushById(id)) popup->Show(inData, std::move(onClosed));
}

// The result tells whether a popup is up, not whether one was closed: a top popup that refuses the
// back key still gives true.
bool PopupManager::CloseActivePopup() {
    // Popups destroyed while up count as gone.
    while (!activePopups.empty() && !activePopups.back()) activePopups.pop_back();
    if (activePopups.empty()) return false;
    Popup* top = activePopups.back().Get();
    // Nothing is popped here, because Hide leads to OnPopupHiding, which removes the entry.
    if (top->CanAndroidBackClosePopup()) top->Hide(true, nullptr);
    return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
        if (*it == popup) {
            // A reverse iterator's base is one element further on, so next(it).base() is the
            // forward iterator to the popup itself.
            activePopups.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace Qev

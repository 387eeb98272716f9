#pragma once
// Qev::PopupManager: shows the popups registered in the scene under string
// ids and keeps the ones that are up on an active stack (the last is the
// top), so the back key can close the top-most one. A popup already on the
// stack is not pushed again when it is shown once more.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/qev_singleton_component.h"
#include "ui/popup.h"

namespace Qev {

class PopupManager : public SingletonComponent<PopupManager> {
    ENGINE_COMPONENT(PopupManager)

    struct PopupInfo {
        std::string popupId;
        engine::Ref<Popup> popup;
    };

    std::vector<PopupInfo> popupInfos;  // the popup table, in scene order

    // An id the table lacks logs "[PopupController] Popup with id {id} does
    // not exist" and shows nothing.
    void Show(const std::string& id, const PopupData& inData, PopupClosed onClosed, bool immediate);
    void Show(const std::string& id, const PopupData& inData, PopupClosed onClosed);
    void Show(const std::string& id, const PopupData& inData) { Show(id, inData, nullptr); }
    void Show(const std::string& id) { Show(id, nullptr, nullptr); }

    // The back key's close of the top popup, as cancelled. False when no
    // popup is up; true also when the top popup may not be closed by the
    // back key, which then goes no further.
    bool CloseActivePopup();
    // Removes the popup's upper-most entry from the stack.
    void OnPopupHiding(Popup* popup);

    const std::vector<engine::Ref<Popup>>& ActivePopups() const { return activePopups; }

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    Popup* GetPopupById(const std::string& id) const;
    // Looks the popup up and pushes it; null (logged) when the id is unknown.
    Popup* PushById(const std::string& id);

    std::vector<engine::Ref<Popup>> activePopups;
};

}  // namespace Qev

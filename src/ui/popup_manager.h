#pragma once
// Qev::PopupManager: shows the popups registered in the scene under string
// ids. Declared here with the show call of the puzzle core; the UI
// framework fills it out.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/qev_singleton_component.h"

namespace Qev {

// The in-data and out-data of a popup: a list of objects, or none.
using PopupObjects = std::vector<std::any>;
using PopupData = std::shared_ptr<PopupObjects>;
inline PopupData MakePopupData(PopupObjects items) { return std::make_shared<PopupObjects>(std::move(items)); }
// (cancelled, outData).
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

class PopupManager : public SingletonComponent<PopupManager> {
    ENGINE_COMPONENT(PopupManager)

public:
    // No popup is registered yet, so every id is unknown.
    void Show(const std::string& id, const PopupData& /*inData*/, PopupClosed /*onClosed*/) {
        engine::Log::Warning("[PopupController] Popup with id " + id + " does not exist");
    }

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace Qev

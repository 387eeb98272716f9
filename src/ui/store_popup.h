#pragma once
// Lumora::StorePopup: a popup of the popup manager with no behaviour of its
// own beyond the base's show and hide.

#include "ui/popup.h"

namespace Lumora {

class StorePopup : public Qev::Popup {
    ENGINE_COMPONENT(StorePopup)

protected:
    void OnShowing(const Qev::PopupData& /*inData*/) override {}
    void OnHiding() override { Popup::OnHiding(); }
};

}  // namespace Lumora

#pragma once
// PurchasePanelPresenter: the window run's purchase confirmation. A modal
// panel over every canvas of the game, kept across scene switches, names
// the product and its price as the game describes them (the product id
// without a description) and offers Buy and Cancel; the back key cancels
// and never reaches the game.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "platform/purchase_presenter.h"

inline constexpr const char* kPurchasePanelName = "PurchasePanelCanvas";

class PurchasePanelPresenter : public PurchasePresenter {
public:
    PurchasePanelPresenter();
    ~PurchasePanelPresenter() override;
    PurchasePanelPresenter(const PurchasePanelPresenter&) = delete;
    PurchasePanelPresenter& operator=(const PurchasePanelPresenter&) = delete;

    bool Present(const std::string& productId, std::function<void(bool confirmed)> answer) override;
    bool IsPresenting() const override { return answer_ != nullptr && root_ != nullptr; }

    // The panel's buttons.
    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

private:
    void Build();
    // Once a frame, in the input phase: before any component reads the
    // back key.
    void Tick();
    void Close(bool confirmed);

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> product_;
    std::function<void(bool)> answer_;
    int hook_ = 0;
};

#pragma once
// PurchasePresenter: where the desktop purchase service asks the player to
// confirm a payment. The window run installs a modal panel; headless runs
// have none and the service follows its script.

#include <functional>
#include <memory>
#include <string>

class PurchasePresenter {
public:
    virtual ~PurchasePresenter() = default;

    // Asks to pay for `productId`; `answer` gets true for confirm, false for
    // cancel, exactly once. False (and no answer) when a request is up.
    virtual bool Present(const std::string& productId, std::function<void(bool confirmed)> answer) = 0;
    virtual bool IsPresenting() const = 0;

    // None by default; a fresh engine world puts none back.
    static std::shared_ptr<PurchasePresenter> Current();
    static void SetCurrent(std::shared_ptr<PurchasePresenter> presenter);
};

#pragma once
// PurchasePresenter: where the desktop purchase service asks the player to
// confirm a payment. The window run installs a modal panel; headless runs
// have none and the service follows its script.

#include <functional>
#include <memory>
#include <optional>
#include <string>

// A product as the player knows it: what the game's store calls it and
// what it costs there ("1200 Coins", "$4.99").
struct ProductDescription {
    std::string name;
    std::string price;
};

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

    // Where a presenter learns what a product id stands for; the game sets
    // it, a fresh engine world clears it. None when nothing describes it.
    using Describer = std::function<std::optional<ProductDescription>(const std::string& productId)>;
    static void SetDescriber(Describer describer);
    static std::optional<ProductDescription> Describe(const std::string& productId);
};

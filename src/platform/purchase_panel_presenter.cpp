/*
 * Asks the player to confirm one purchase at a time on a panel that is built at the first request
 * and then hidden and shown again. Present stores the answer callback; the two buttons and the
 * Escape key, polled in Tick, all end in Close, which hides the panel and hands out the answer.
 * The stored callback also marks a request as open, so clearing it is what allows the next one.
 */
#include "platform/purchase_panel_presenter.h"

#include <utility>

#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/rounded_shape.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_object.h"
#include "platform/ad_overlay_kit.h"

using namespace engine;
using namespace ad_overlay;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kCardSize{860, 640};
constexpr Vec2 kButtonSize{340, 130};
// Above the game and the ad panel's banner; below nothing.
constexpr int kSortingOrder = 32100;

// Callers pass x as the offset along the card: -200 and 200 with buttons 340 wide leave a gap of
// 60 between them.
void PanelButton(GameObject* card, const char* name, float x, const char* label, Color color,
                 std::function<void()> onClick) {
    GameObject* button = Node(card, name, {0.5f, 0}, {x, 120}, kButtonSize);
    AddSpriteImage(button, RoundedSprite(96, 40), color, true);
    AddLabel(Node(button, "label", kCenter, {0, 0}, kButtonSize), label, 48, colors::kCream, true);
    button->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
}

}  // namespace

PurchasePanelPresenter::PurchasePanelPresenter() {
    // The hook captures this, so the destructor has to remove it.
    hook_ = World::AddPhaseHook(FramePhase::Input, [this] { Tick(); });
}

PurchasePanelPresenter::~PurchasePanelPresenter() {
    World::RemovePhaseHook(hook_);
    // Its buttons call back into this presenter; they must not outlive it.
    if (root_) GameObject::Destroy(root_.Get());
}

void PurchasePanelPresenter::Build() {
    GameObject* root = OverlayRoot(kPurchasePanelName, kSortingOrder);
    root_ = root;
    GameObject* backdrop = CreateUIObject("backdrop", root);
    StretchToParent(RectOf(backdrop));
    AddSpriteImage(backdrop, nullptr, colors::kDim, true);
    GameObject* card = Node(root, "card", kCenter, {0, 0}, kCardSize);
    AddSpriteImage(card, RoundedSprite(128, 56), colors::kCream, true);
    AddLabel(Node(card, "title", {0.5f, 1}, {0, -90}, {760, 80}), "Confirm your purchase", 54, colors::kInk, true);
    Text* product = AddLabel(Node(card, "product", kCenter, {0, 60}, {760, 60}), "", 38, colors::kWood, false);
    product->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    product->SetResizeTextForBestFit(true);
    product->SetResizeTextMinSize(18);
    product->SetResizeTextMaxSize(38);
    product_ = product;
    AddLabel(Node(card, "note", kCenter, {0, -20}, {760, 50}), "A test store: no money is taken.", 30,
             colors::kCocoa, false);
    PanelButton(card, "cancel", -200, "Cancel", colors::kWood, [this] { Cancel(); });
    PanelButton(card, "buy", 200, "Buy", colors::kLeafDark, [this] { Confirm(); });
}

bool PurchasePanelPresenter::Present(const std::string& productId, std::function<void(bool)> answer) {
    // A stored answer whose panel was destroyed does not count as presenting, so a new request
    // then rebuilds the panel and replaces that answer.
    if (IsPresenting()) {
        Log::Warning("Purchase panel: a purchase is already asked for; \"" + productId + "\" is not shown.");
        return false;
    }
    if (!root_) Build();
    answer_ = std::move(answer);
    // The player buys what the store's row shows, not a catalogue id.
    const std::optional<ProductDescription> product = Describe(productId);
    product_->SetText(product ? product->name + " for " + product->price : productId);
    root_->SetActive(true);
    return true;
}

void PurchasePanelPresenter::Tick() {
    // Without an open request Escape is left unconsumed for the game.
    if (!answer_) return;
    if (!root_) {
        // The world was reset under it: nobody waits for the answer.
        answer_ = nullptr;
        return;
    }
    if (Input::GetKeyDown(Key::Escape)) {
        // Consumed before Cancel, so the key is already taken when the answer callback runs.
        Input::ConsumeKeyDown(Key::Escape);
        Cancel();
    }
}

void PurchasePanelPresenter::Close(bool confirmed) {
    // A second press after the first finds no answer and does nothing, which keeps the answer to
    // one call.
    if (!answer_) return;
    if (root_) root_->SetActive(false);
    // Taken out first: the answer may ask for the next purchase.
    auto answer = std::move(answer_);
    // A moved-from std::function has an unspecified value; only this reset makes IsPresenting
    // false before the callback runs.
    answer_ = nullptr;
    answer(confirmed);
}

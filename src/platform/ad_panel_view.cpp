/*
 * Builds the ad panel's object tree once and then only updates it. Build must come before Show,
 * which sets the texts and undoes the finished look of the previous ad; SetRemaining follows to
 * fill in the countdown and ring. Hide keeps the tree for the next ad, while Destroy takes it
 * down.
 */
#include "platform/ad_panel_view.h"

#include <cmath>
#include <string>

#include "engine/render/rounded_shape.h"
#include "engine/ui/ui_object.h"
#include "platform/ad_overlay_kit.h"

using namespace engine;
using namespace ad_overlay;

namespace {

// Anchors are fractions of the parent with y growing upwards, so things hung from kTop take
// negative y offsets and those on kBottom positive ones.
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kCardSize{860, 1120};
constexpr Vec2 kFaceSize{740, 520};
constexpr int kRingSize = 360;

constexpr const char* kWatchLine = "Watch to the end for your reward";
constexpr const char* kRewardLine = "Reward earned";
constexpr const char* kDoneMark = "\u2713";

}  // namespace

const char* AdPanelView::TitleFor(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded video";
        case AdFormat::AppOpen: return "Sponsored";
        // Leaves the switch for the shared title below, which also serves a value outside the
        // enumeration.
        case AdFormat::Interstitial: break;
    }
    return "Advertisement";
}

void AdPanelView::Build(std::function<void()> onClose) {
    GameObject* root = OverlayRoot(kAdPanelName, kAdPanelSortingOrder);
    root_ = root;
    // Every tap outside the card lands here and goes no further.
    GameObject* backdrop = CreateUIObject("backdrop", root);
    StretchToParent(RectOf(backdrop));
    AddSpriteImage(backdrop, nullptr, colors::kDim, true);

    // 24 larger than the card each way and 16 lower, so it shows 12 at either side and 28 below,
    // while its top stays 4 under the card's top.
    AddSpriteImage(Node(root, "shadow", kCenter, {0, -16}, kCardSize + Vec2{24, 24}), RoundedSprite(128, 60),
          Color(0, 0, 0, 0.35f));
    GameObject* card = Node(root, "card", kCenter, {0, 0}, kCardSize);
    AddSpriteImage(card, RoundedSprite(128, 56), colors::kCream, true);

    GameObject* badge = Node(card, "badge", {0, 1}, {112, -76}, {112, 52});
    AddSpriteImage(badge, RoundedSprite(64, 20), colors::kHoney);
    AddLabel(Node(badge, "label", kCenter, {0, 0}, {112, 52}), "AD", 30, colors::kInk, true);

    GameObject* close = Node(card, "close", {1, 1}, {-80, -76}, {88, 88});
    AddSpriteImage(close, RoundedSprite(88, 44), colors::kCocoa, true);
    AddLabel(Node(close, "label", kCenter, {0, 4}, {88, 88}), "\u00D7", 64, colors::kCream, true);
    // The view does not hide itself on a tap; what closing means is left to the callback.
    close->AddComponent<Button>()->onClick.AddListener(std::move(onClose));

    title_ = AddLabel(Node(card, "title", kTop, {0, -178}, {700, 80}), "", 58, colors::kInk, true);
    Text* source = AddLabel(Node(card, "source", kTop, {0, -250}, {760, 44}), "", 28, colors::kWood, false);
    // Real unit ids run long: they shrink to the card's width.
    source->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    source->SetVerticalOverflow(VerticalWrapMode::Truncate);
    source->SetResizeTextForBestFit(true);
    source->SetResizeTextMinSize(14);
    source->SetResizeTextMaxSize(28);
    source_ = source;

    GameObject* face = Node(card, "face", kCenter, {0, -20}, kFaceSize);
    AddSpriteImage(face, RoundedSprite(96, 40), colors::kNight);
    // Track and ring share one sprite and size, so the coloured part lies exactly over the faint
    // full circle.
    AddSpriteImage(Node(face, "track", kCenter, {0, 0}, {kRingSize, kRingSize}), RingSprite(kRingSize, 26),
          Color(1, 1, 1, 0.14f));
    Image* ring = AddSpriteImage(Node(face, "ring", kCenter, {0, 0}, {kRingSize, kRingSize}), RingSprite(kRingSize, 26),
                        colors::kHoney);
    // Filled drawing shows just a fraction of the sprite, which SetRemaining sets to the share of
    // time left.
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(int(Image::Origin::Top));
    ring->SetFillClockwise(true);
    ring_ = ring;
    countdown_ = AddLabel(Node(face, "countdown", kCenter, {0, 14}, {300, 190}), "", 150, colors::kCream, true);
    caption_ = AddLabel(Node(face, "caption", kCenter, {0, -92}, {300, 40}), "seconds", 26,
                     Color(1, 1, 1, 0.7f), false);

    message_ = AddLabel(Node(card, "message", kBottom, {0, 140}, {760, 60}), "", 40, colors::kCocoa, true);
}

void AdPanelView::Show(const AdPresentation& presentation) {
    rewarded_ = presentation.format == AdFormat::Rewarded;
    title_->SetText(TitleFor(presentation.format));
    source_->SetText(presentation.network + "  \u00B7  " + presentation.unitId);
    // SetRemaining recolours the message and ring and hides the caption when an ad finishes; the
    // panel is reused, so all three are put back here.
    message_->SetColor(colors::kCocoa);
    message_->SetText(rewarded_ ? kWatchLine : "");
    ring_->SetColor(colors::kHoney);
    caption_->GetGameObject()->SetActive(true);
    root_->SetActive(true);
}

void AdPanelView::Hide() {
    if (root_) root_->SetActive(false);
}

void AdPanelView::SetRemaining(float remaining, float total) {
    // Before Build, or once the root is gone, the label references below cannot be used.
    if (!root_) return;
    if (remaining > 0) {
        // Whole seconds, rounded up: "1" until the very end.
        const int seconds = int(std::ceil(remaining));
        // With 7.5 of 30 seconds left this reads "8" and the ring is a quarter full.
        countdown_->SetText(std::to_string(seconds));
        caption_->SetText(seconds == 1 ? "second" : "seconds");
        ring_->SetFillAmount(total > 0 ? remaining / total : 0);
        return;
    }
    // Finished state: the ring is filled whole in another colour instead of standing empty, and
    // the mark replaces the number. Repeated calls at zero give the same result.
    countdown_->SetText(kDoneMark);
    caption_->GetGameObject()->SetActive(false);
    ring_->SetFillAmount(1);
    ring_->SetColor(colors::kLeaf);
    // Depends on the format stored by the last Show; for other formats the message stays blank.
    if (rewarded_) {
        message_->SetText(kRewardLine);
        message_->SetColor(colors::kLeafDark);
    }
}

void AdPanelView::Destroy() {
    if (!root_) return;
    root_->SetActive(false);
    GameObject::Destroy(root_.Get());
}

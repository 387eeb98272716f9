/*
 * Builds the banner strip on first use and afterwards only switches it on and off, changing the
 * text at each Show. The root reference doubles as the built flag, so Hide and Destroy do nothing
 * before the first Show.
 */
#include "platform/ad_banner_view.h"

#include "engine/render/rounded_shape.h"
#include "engine/ui/ui_object.h"
#include "platform/ad_overlay_kit.h"

using namespace engine;
using namespace ad_overlay;

std::string AdBannerView::TextFor(const std::string& network) { return "Banner \u2014 " + network; }

void AdBannerView::Build() {
    GameObject* root = OverlayRoot(kAdBannerName, kAdBannerSortingOrder);
    root_ = root;
    // No backdrop: the rest of the screen stays the game's.
    GameObject* strip = CreateUIObject("strip", root);
    // Anchored to both bottom corners, the strip takes its parent's full width (size delta 0) and,
    // with its pivot on the bottom edge, rises kAdBannerHeight from there.
    RectTransform* rt = RectOf(strip);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, kAdBannerHeight});
    AddSpriteImage(strip, nullptr, colors::kStrip, true);

    GameObject* edge = CreateUIObject("edge", strip);
    RectOf(edge)->SetAnchors({0, 1}, {1, 1});
    RectOf(edge)->SetSizeDelta({0, 3});
    // Made at the strip's centre; the strip's pivot is its bottom edge.
    RectOf(edge)->SetAnchoredPosition({0, 0});
    AddSpriteImage(edge, nullptr, Color(colors::kHoney.r, colors::kHoney.g, colors::kHoney.b, 0.55f));

    GameObject* badge = Node(strip, "badge", {0, 0.5f}, {66, 0}, {76, 50});
    AddSpriteImage(badge, RoundedSprite(48, 12), colors::kHoney);
    AddLabel(Node(badge, "label", {0.5f, 0.5f}, {0, 0}, {76, 50}), "Ad", 30, colors::kInk, true);

    GameObject* label = Node(strip, "text", {0, 0.5f}, {128, 0}, {880, 60});
    // With the pivot on the left edge, the offset of 128 is where the text box starts; it runs to
    // 1008, clear of the badge.
    RectOf(label)->SetPivot({0, 0.5f});
    text_ = AddLabel(label, "", 32, colors::kCream, false, TextAnchor::MiddleLeft);
}

void AdBannerView::Show(const std::string& network) {
    if (!root_) Build();
    text_->SetText(TextFor(network));
    root_->SetActive(true);
}

void AdBannerView::Hide() {
    if (root_) root_->SetActive(false);
}

void AdBannerView::Destroy() {
    if (!root_) return;
    // Switched off first, so the strip is gone from view whenever the destruction itself takes
    // effect.
    root_->SetActive(false);
    GameObject::Destroy(root_.Get());
}

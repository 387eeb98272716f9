#include "scenes/gc_entry_dialog_builder.h"

#include "effects/bee_eff_dialog.h"
#include "effects/gif_animation.h"
#include "foundation/event_permeate.h"
#include "guide/spotlight_guide.h"
#include "guide/spotlight_image.h"
#include "scenes/gc_close_button.h"
#include "scenes/scene_kit.h"
#include "secondmode/gc_new_user_guide.h"
#include "secondmode/start_game_copy_dialog.h"
#include "shell/game_screen_dialog.h"
#include "ui/scale_to_fit.h"

namespace scenes {

using namespace engine;

namespace {

// A pointing hand that lets presses through to what it points at.
GameObject* Hand(GameObject* parent, const std::string& name, Vec2 position) {
    GameObject* hand = Box(parent, name, position, {150, 150});
    // The fingertip sits at the top of the picture, just above the hand's centre.
    Image* picture = AddIcon(Box(hand, "picture", {20, -60}, {150, 150}), Art("ui/icon_hand.png"));
    picture->raycastTarget = false;
    hand->SetActive(false);
    return hand;
}

// A spot on the full-screen `parent` placed as the icon is on its own.
GameObject* SpotOf(GameObject* parent, const std::string& name, GameObject* icon) {
    GameObject* spot = CreateUIObject(name, parent);
    RectTransform* from = RectOf(icon);
    RectTransform* to = RectOf(spot);
    if (from) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetPivot(from->Pivot());
        to->SetAnchoredPosition(from->AnchoredPosition());
        to->SetSizeDelta(from->SizeDelta());
    }
    return spot;
}

GameObject* Content(GameObject* root, StartGameCopyDialog* d) {
    GameObject* content = Fill(root, "content");
    AddImage(content, nullptr, palette::kShade, true);
    GameObject* card = Box(content, "card", {0, 0}, {1000, 1400});
    card->AddComponent<Lumora::ScaleToFit>();
    d->m_bgImg = AddPictureSlot(Box(card, "bg", {0, 0}, {940, 1240}));
    AddText(Box(card, "title", {0, 500}, {800, 110}), "A Garden Opens!", 72, palette::kTerracotta);
    d->m_lightImg = AddPictureSlot(Box(card, "light", {0, 120}, {620, 620}));
    d->m_prizeImg = AddPictureSlot(Box(card, "gift", {0, 120}, {360, 360}));
    Text* message = AddText(Box(card, "message", {0, -260}, {800, 140}),
                            "Help the bees home in a mode of its own", 44, palette::kCocoa, false);
    message->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    Button* ok = TextButton(card, "ok", {0, -470}, {460, 150}, "ui/button_green.png", "OK", [d] { d->OnClickOK(); });
    d->m_startHandObj = Hand(ok->GetGameObject(), "hand", {110, 0});
    GcCloseButton(card, {420, 560}, [d] { d->OcClickClose(); });
    return content;
}

// The dim layer with a hole over the icon; only the hole's target takes taps,
// and a tap there is a tap on the icon.
GameObject* Guide(GameObject* root, StartGameCopyDialog* d) {
    GameObject* guide = Fill(root, "user_guide");
    guide->SetActive(false);
    auto* overlay = guide->AddComponent<SpotlightImage>();
    overlay->SetColor(Color(0.04f, 0.03f, 0.06f, 0.6f));
    overlay->raycastTarget = true;
    guide->AddComponent<EventPermeate>();
    auto* spotlight = guide->AddComponent<GcNewUserGuide>();
    // Centred on the full-screen guide, so its anchored position is its
    // offset from the canvas centre, as the overlay reads it.
    GameObject* target = Box(guide, "target", {0, 0}, {170, 200});
    AddButton(target, [] {
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->OnClickGameCopyIcon();
    });
    spotlight->m_target = RectOf(target);
    // Below the icon, bobbing up onto it: the icon sits near the screen's edge.
    d->m_handObj = Hand(target, "hand", {10, -170});
    return guide;
}

}  // namespace

StartGameCopyDialog* BuildGcEntryDialog(GameObject* dialogs, GameObject* homeIcon) {
    GameObject* root = Fill(dialogs, "gc_start");
    root->SetActive(false);
    auto* d = root->AddComponent<StartGameCopyDialog>();
    d->m_contentObj = Content(root, d);

    GameObject* beeParent = Fill(root, "bee_parent");
    beeParent->SetActive(false);
    GameObject* bee = Box(beeParent, "bee", {0, 120}, {200, 200});
    Image* picture = AddImage(bee, nullptr);
    picture->SetPreserveAspect(true);
    bee->AddComponent<veltra::GifAnimation>();
    bee->AddComponent<BeeEffDialog>()->m_imgshow = picture;
    d->m_beeParentObj = beeParent;
    d->m_beeEndTrm = SpotOf(root, "bee_end", homeIcon);

    d->m_userGuideObj = Guide(root, d);
    return d;
}

}  // namespace scenes

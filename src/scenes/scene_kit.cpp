/*
 * Builds UI objects from engine parts and returns the piece a caller goes on to adjust. Box and
 * Fill create an object, the Add functions put a graphic, label or button on it, and TextButton
 * chains the two steps. Pictures come through Art, whose null result AddIcon and TextButton
 * replace with a rounded shape. RegisterPopup reaches beyond the object being built, into the
 * popup manager's table.
 */
#include "scenes/scene_kit.h"

#include <algorithm>

#include "data/resource_manager.h"
#include "engine/core/log.h"
#include "engine/ui/clipper.h"
#include "engine/render/rounded_shape.h"
#include "ui/button_sound.h"
#include "ui/popup_manager.h"

namespace scenes {

using namespace engine;

SpritePtr Art(std::string_view name, float border) {
    ResourceManager* resources = ResourceManager::GetInstance();
    SpritePtr sprite = resources ? resources->GetImageResource(name) : nullptr;
    if (!sprite) {
        // The image manager names a missing picture once; with none, each use does.
        if (!resources)
            Log::Warning("scene: no image manager for the picture \"" + std::string(name) + "\"; drawn plain");
        return nullptr;
    }
    if (border <= 0) return sprite;
    // The border stops one pixel short of half the picture's width and height, which leaves a
    // middle strip to stretch: 40 asked of a 60 x 100 picture becomes min(40, 29, 49) = 29.
    float b = std::min({border, sprite->rect.width / 2 - 1, sprite->rect.height / 2 - 1});
    // The border goes on a new sprite over the same texture, so the sprite the manager handed out
    // keeps its own border for its other users.
    return Sprite::Create(sprite->texture, sprite->rect, sprite->pivot, sprite->pixelsPerUnit, {b, b, b, b});
}

bool HasArt(std::string_view name) {
    ResourceManager* resources = ResourceManager::GetInstance();
    // An id of 0 counts as absent, and so does a manager that does not exist yet.
    return resources && resources->IdOfName(name) != 0;
}

SpritePtr Rounded(int size, float radius) { return RoundedSprite(size, radius); }

SpritePtr Pill(int width, int height) { return PillSprite(width, height); }

GameObject* Box(GameObject* parent, std::string name, Vec2 position, Vec2 size) {
    GameObject* go = CreateUIObject(std::move(name), parent);
    RectOf(go)->SetAnchoredPosition(position);
    RectOf(go)->SetSizeDelta(size);
    return go;
}

GameObject* Fill(GameObject* parent, std::string name) {
    GameObject* go = CreateUIObject(std::move(name), parent);
    StretchToParent(RectOf(go));
    return go;
}

void AnchorAt(GameObject* go, Vec2 anchor, Vec2 offset) {
    RectTransform* rt = RectOf(go);
    // With both anchors on one point the object keeps its own size when the parent's changes;
    // `offset` then places its pivot, not a corner.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(offset);
}

Image* AddImage(GameObject* go, const SpritePtr& sprite, Color color, bool catchesPointer) {
    return AddSpriteImage(go, sprite, color, catchesPointer);
}

Image* AddIcon(GameObject* go, const SpritePtr& sprite) {
    // A missing picture shows as a faint rounded stand-in, not a white block.
    Image* image = sprite ? AddImage(go, sprite) : AddImage(go, Rounded(96, 30), Color(1, 1, 1, 0.3f));
    image->SetPreserveAspect(true);
    return image;
}

Image* AddPictureSlot(GameObject* go) {
    Image* image = AddImage(go, nullptr);
    image->SetPreserveAspect(true);
    return image;
}

ScrollRect* VerticalScroll(GameObject* view, Vec2 contentSize) {
    constexpr float kWheelNotch = 120;
    // Fully transparent, but it catches the pointer, so a drag can begin in the gaps between rows
    // as well as on them.
    AddImage(view, nullptr, Color(1, 1, 1, 0), true);
    GameObject* viewport = Fill(view, "viewport");
    viewport->AddComponent<RectMask2D>();
    RectTransform* rect = RectOf(CreateUIObject("content", viewport));
    // Anchors and pivot all sit at the top centre, so position {0, 0} puts the content's top edge
    // on the viewport's, and a taller content grows downwards only.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(contentSize);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = rect;
    scroll->viewport = RectOf(viewport);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->scrollSensitivity = kWheelNotch;
    return scroll;
}

Text* AddText(GameObject* go, const std::string& text, int size, Color color, bool bold) {
    return AddLabel(go, text, size, color, bold);
}

Button* AddButton(GameObject* go, std::function<void()> onClick) {
    Graphic* graphic = go->GetComponent<Graphic>();
    // A graphic already on the object is kept as the hit area, so add the picture before calling
    // this; otherwise a clear image is put there to receive presses.
    if (!graphic) graphic = AddImage(go, nullptr, Color(1, 1, 1, 0), true);
    graphic->raycastTarget = true;
    go->AddComponent<Qev::ButtonSound>()->soundId = "button-click";
    auto* button = go->AddComponent<Button>();
    // An empty `onClick` adds no listener: the button still has its sound, and the caller can
    // attach a handler through the returned pointer.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* TextButton(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string_view picture,
                   const std::string& label, std::function<void()> onClick) {
    GameObject* go = Box(parent, std::move(name), position, size);
    SpritePtr sprite = Art(picture, 40);
    AddImage(go, sprite ? sprite : Rounded(96, 36), sprite ? Color::White() : palette::kLeaf, true);
    // Clear of the rounded ends: a label too long for the room left shrinks.
    GameObject* labelBox = Fill(go, "label");
    // Inset and font follow the button's height. At 130 high the label is inset 28.6 on each side
    // and starts at size 54 (54.6 cut to a whole number), shrinking to 32 at the least.
    const float inset = size.y * 0.22f;
    RectOf(labelBox)->SetOffsetMin({inset, 0});
    RectOf(labelBox)->SetOffsetMax({-inset, 0});
    const int fontSize = int(size.y * 0.42f);
    Text* text = AddText(labelBox, label, fontSize, Color::White());
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMaxSize(fontSize);
    text->SetResizeTextMinSize(fontSize * 3 / 5);
    return AddButton(go, std::move(onClick));
}

void RegisterPopup(Qev::Popup* popup, GameObject* popupsRoot, const std::string& id) {
    // A manager on `popupsRoot` itself wins over the scene's one.
    auto* manager = popupsRoot->GetComponent<Qev::PopupManager>();
    if (!manager && Qev::PopupManager::Exists()) manager = Qev::PopupManager::Instance();
    if (!manager) {
        Log::Warning("scene: no PopupManager on \"" + popupsRoot->Name() + "\" or in the scene; the popup \"" + id +
                     "\" is built but cannot be shown by id. Add the manager before building the popup.");
        return;
    }
    // Ids are not compared with those already in the table, so registering one twice leaves two
    // entries; keep them unique.
    manager->popupInfos.push_back({id, Ref<Qev::Popup>(popup)});
    // A manager that already woke up has initialised its table; this entry
    // came later.
    if (manager->GetGameObject()->ActiveInHierarchy()) popup->Initialize();
}

}  // namespace scenes

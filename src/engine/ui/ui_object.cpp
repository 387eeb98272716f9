/*
 * Builds common UI pieces by creating an object or adding a component and setting its properties
 * in one call. The two Add functions use go without a null check, so it must exist.
 */
#include "engine/ui/ui_object.h"

namespace engine {

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<RectTransform>();
    return go;
}

void StretchToParent(RectTransform* rt) {
    // Null is accepted, so the result of RectOf can be passed directly.
    if (!rt) return;
    rt->SetAnchors({0, 0}, {1, 1});
    // Size is relative to the anchors: zero under a 200 by 100 parent gives 200 by 100.
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

Image* AddSpriteImage(GameObject* go, std::shared_ptr<Sprite> sprite, Color color, bool catchesPointer) {
    auto* image = go->AddComponent<Image>();
    // Read before the move below, which leaves sprite empty.
    const bool sliced = sprite && sprite->border.x > 0;
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(Image::Type::Sliced);
    image->SetColor(color);
    image->raycastTarget = catchesPointer;
    return image;
}

Text* AddLabel(GameObject* go, const std::string& text, int size, Color color, bool bold, TextAnchor alignment) {
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    if (bold) label->SetFontStyle(FontStyle::Bold);
    label->SetColor(color);
    label->raycastTarget = false;
    return label;
}

}  // namespace engine

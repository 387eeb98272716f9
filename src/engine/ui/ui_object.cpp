#include "engine/ui/ui_object.h"

namespace engine {

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<RectTransform>();
    return go;
}

void StretchToParent(RectTransform* rt) {
    if (!rt) return;
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

}  // namespace engine

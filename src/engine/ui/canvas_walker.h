#pragma once
// CanvasWalker: the UI graphics of the loaded scenes in drawing order, back
// to front, grouped in layers (a root canvas, or a nested canvas that sorts
// on its own), with the group alpha, clip and pointer blocking each graphic
// inherits. The renderer draws the layers in order; the pointer raycast
// walks them backwards.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas.h"

namespace engine {

class Graphic;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool clipped = false;
    Rect clip;                 // screen pixels, when clipped
    bool blocksRaycasts = true;
    bool interactable = true;
    bool visible = true;       // a mask hiding its own graphic still catches the pointer
};

struct CanvasLayer {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;  // none for overlays
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::vector<UIDrawItem> items;
};

class CanvasWalker {
public:
    // Layers drawn through cameras come first (by camera depth, then sorting
    // order), overlays last (by sorting order); ties keep scene order.
    static std::vector<CanvasLayer> Collect();
};

}  // namespace engine

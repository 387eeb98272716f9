#pragma once
// LayoutRebuilder: layout is computed only where something changed. Graphics
// and layout components mark their rectangle; once a frame (the layout phase)
// the marked layout roots are rebuilt.

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Marks the nearest layout root above rt (the topmost ancestor chain of
    // layout groups and fitters) for rebuilding.
    static void MarkLayoutForRebuild(RectTransform* rt);
    // Rebuilds every marked root now (the layout phase of the frame).
    static void RebuildDirty();
    // Rebuilds the subtree of rt at once.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    static size_t PendingCount();
    static void Reset();
};

}  // namespace engine

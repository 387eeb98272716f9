#pragma once
// LayoutRebuilder: layout is computed only where something changed. Graphics
// and layout components mark their rectangle; once a frame (the layout phase)
// the marked layout roots are rebuilt.
//
// A rebuild of a root runs four passes over its subtree: the horizontal
// sizes bottom-up (children before parents), the horizontal controllers
// top-down, then the same two for the vertical axis, so heights may depend
// on widths but never the other way round.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RectTransform;

// Layout components that must notice changes nobody reports to them (children
// added, removed, reordered or activated; their own rectangle resized)
// register while enabled. The layout phase asks each for changes before it
// rebuilds, so those changes are laid out in the same frame.
class ILayoutWatcher {
public:
    virtual ~ILayoutWatcher() = default;
    // Marks the layout dirty when something changed since the last layout.
    virtual void CheckForLayoutChanges() = 0;
    // After a rebuild that ran this controller, with every pass done: the
    // state to compare against from now on. Remembering only the final
    // state keeps two controllers that disagree from re-laying out forever.
    virtual void OnLayoutRebuilt() = 0;

protected:
    ILayoutWatcher() = default;
    // A copy starts unregistered.
    ILayoutWatcher(const ILayoutWatcher&) {}
    ILayoutWatcher& operator=(const ILayoutWatcher&) { return *this; }

private:
    friend class LayoutRebuilder;
    int watchIndex_ = -1;
};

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
    // Roots rebuilt since the last Reset (tests and tools).
    static uint64_t RebuildCount();
    static void Reset();

    static void Watch(ILayoutWatcher* watcher);
    static void Unwatch(ILayoutWatcher* watcher);
    static size_t WatcherCount();
};

}  // namespace engine

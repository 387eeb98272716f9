#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<Ref<RectTransform>>& Pending() {
    static std::vector<Ref<RectTransform>> pending;
    return pending;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    if (!rt) return;
    auto& p = Pending();
    if (std::find_if(p.begin(), p.end(), [rt](const Ref<RectTransform>& r) { return r.Get() == rt; }) == p.end())
        p.emplace_back(rt);
}

void LayoutRebuilder::RebuildDirty() {
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& rt : pending)
        if (rt) ForceRebuildLayoutImmediate(rt.Get());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform*) {}

size_t LayoutRebuilder::PendingCount() { return Pending().size(); }
void LayoutRebuilder::Reset() { Pending().clear(); }

}  // namespace engine

/*
 * Connects the UI to the frame loop through World hooks: canvases are updated before input is
 * processed and again before dirty layouts are rebuilt, and rendering has its own phase.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {
namespace {
bool g_installed = false;
}

void UISystem::Install() {
    // A second call would otherwise add every hook twice.
    if (g_installed) return;
    g_installed = true;
    World::AddPhaseHook(FramePhase::Input, [] {
        Canvas::UpdateRootCanvases();
        EventSystem::Process();
    });
    World::AddPhaseHook(FramePhase::Layout, [] {
        Canvas::UpdateRootCanvases();
        LayoutRebuilder::RebuildDirty();
    });
    World::AddPhaseHook(FramePhase::Render, [] { FrameRenderer::Render(); });
    World::AddResetHook([] {
        LayoutRebuilder::Reset();
        EventSystem::Reset();
    });
}

bool UISystem::Installed() { return g_installed; }

}  // namespace engine

/*
 * Compares the platform name on each call and drops Log messages when it matches neither editor
 * name.
 */
#include "foundation/debug_log_util.h"

#include "engine/app/application.h"
#include "engine/core/log.h"

bool DebugLogUtil::IsEditorPlatform() {
    const std::string& platform = engine::Application::PlatformName();
    return platform == kMacEditor || platform == kWindowsEditor;
}

void DebugLogUtil::Log(std::string_view message) {
    if (IsEditorPlatform()) engine::Log::Info(message);
}

// Does no platform check; LogError makes it before calling.
void DebugLogUtil::WriteError(const std::string& text) { engine::Log::Error(text); }

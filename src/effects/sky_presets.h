#pragma once
// SkyPresets: the five sky materials of DynamicSkybox (blue day, cold day,
// morning, night, sunset, in that order), read from the built assets'
// table: one line a preset of name, top, horizon and bottom colours
// (#rrggbb) and the horizon's height (0 to 1 of the view, from the bottom),
// split by tabs; blank lines and lines starting with '#' are skipped.
// Each becomes a material of the engine's gradient sky.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/material.h"

class SkyPresets {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    static constexpr std::string_view kFile = "sky/presets.tsv";
    static constexpr const char* kNames[] = {"blue-day", "cold-day", "morning", "night", "sunset"};

    // All five or the first fault, with its line.
    static engine::Result<Materials> Parse(std::string_view text);
    // Reads and parses `file`; a fault is logged with the file's name.
    static engine::Result<Materials> Load(std::string_view file = kFile);
};

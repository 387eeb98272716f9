#pragma once
// TextAsset: a text resource as the scene holds it, with the resource path
// it came from so that log lines can name it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/result.h"

class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}

    // The text asset at the resource path (extension optional).
    static engine::Result<std::shared_ptr<TextAsset>> Load(std::string_view resourcePath) {
        auto text = engine::Assets::LoadText(resourcePath);
        if (!text) return engine::Fail(text.Reason());
        return std::make_shared<TextAsset>(std::string(resourcePath), std::move(text.Value()));
    }

    std::string name;
    std::string text;
};

#pragma once
// TextGenerator: turns a text and its settings into glyph quads in a local
// rectangle, and keeps what it laid out (lines, character positions) for
// queries such as caret placement or typewriter reveals. Quad i is vertices
// 4i..4i+3 (bottom-left, top-left, top-right, bottom-right), one per visible
// glyph in reading order; spaces have none.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_markup.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Texture;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;
    Color color = Color::White();
    Rect rect;              // local units
    float scaleFactor = 1;  // canvas units to screen pixels; glyphs are rendered at fontSize times this
    bool operator==(const TextGenerationSettings&) const = default;
};

struct UICharInfo {
    Vec2 cursorPos;        // pen position on the baseline, local units
    float charWidth = 0;   // its advance
    int line = 0;
    int quad = -1;         // its glyph quad, or -1 (spaces, line breaks)
    uint32_t sourceIndex = 0;  // first byte in the text
};

struct UILineInfo {
    int startCharIdx = 0;  // into Characters()
    float topY = 0, baselineY = 0, height = 0, width = 0;  // local units
};

class TextGenerator {
public:
    // Lays the text out and builds its quads. False (and nothing built) when
    // there is no font or the size is below 1. Unchanged input is not redone.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    void Invalidate() { valid_ = false; }

    // The unwrapped width, and the height at the settings' width (no
    // truncation, no best fit), in local units.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    // The characters and lines shown: those truncated away are left out.
    const std::vector<UICharInfo>& Characters() const { return characters_; }
    const std::vector<UILineInfo>& Lines() const { return lines_; }
    int LineCount() const { return int(lines_.size()); }
    int CharacterCount() const { return int(characters_.size()); }
    int QuadCount() const { return int(vertices_.size() / 4); }
    // The size drawn at (the best fit's pick, or the text's size).
    int FontSizeUsedForBestFit() const { return usedSize_; }
    // The atlas page the quads sample.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Appends the quads to a mesh, two triangles each.
    void AddTo(VertexHelper& vh) const;

private:
    struct Input {
        std::shared_ptr<Font> font;
        float scale = 1;
        float lineSpacing = 1;
    };
    static bool Prepare(std::string_view text, const TextGenerationSettings& s, Input& in,
                        std::vector<StyledChar>& chars);
    static TextLayoutParams Params(const TextGenerationSettings& s, const Input& in, int size, bool wrap);
    int BestFit(const TextGenerationSettings& s, const Input& in);
    void Clear();
    void Emit(const TextGenerationSettings& s, const Input& in);

    bool valid_ = false;
    bool result_ = false;
    std::string text_;
    TextGenerationSettings settings_;
    std::vector<StyledChar> chars_;
    TextLayout layout_;
    std::vector<UIVertex> vertices_;
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    std::shared_ptr<Texture> texture_;
    int usedSize_ = 0;
    std::vector<GlyphKey> keys_;
    std::vector<int> keyChars_;    // the character each key is for
    std::vector<int> keySources_;  // and its styled character
    std::vector<AtlasGlyph> glyphs_;
    // For size queries, so they leave the built result alone.
    std::vector<StyledChar> scratchChars_;
    TextLayout scratchLayout_;
};

}  // namespace engine

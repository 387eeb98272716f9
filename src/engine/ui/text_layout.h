#pragma once
// TextLayout: styled characters broken into lines at one font size, in the
// font's raster pixels (canvas units times the canvas scale). Lines break at
// '\n', and when wrapping, at the spaces before a word that would cross the
// width; a word wider than the whole width is broken where it crosses.

#include <vector>

#include "engine/render/font.h"
#include "engine/ui/text_markup.h"

namespace engine {

struct TextLayoutParams {
    int fontSize = 14;      // canvas units, the size used now (best fit may differ)
    int baseFontSize = 14;  // the text's own size; size tags scale with fontSize / baseFontSize
    FontStyle baseStyle = FontStyle::Normal;
    float scale = 1;        // canvas units to raster pixels
    float lineSpacing = 1;  // multiplies the distance between baselines
    bool wrap = true;
    float maxWidth = 0;     // raster pixels, when wrapping
};

struct TextLine {
    int first = 0, end = 0;  // characters [first, end); a '\n' ends its line
    float width = 0;         // pen advance; trailing spaces of wrapped lines excluded
    float ascent = 0, descent = 0, height = 0;  // descent is positive, below the baseline
    float baseline = 0;      // from the top of the block, negative going down
    float Bottom() const { return baseline - descent; }
};

class TextLayout {
public:
    void Build(Font& font, const std::vector<StyledChar>& chars, const TextLayoutParams& params);

    const std::vector<TextLine>& Lines() const { return lines_; }
    // Pen position of each character from its line's start, and its raster size.
    float PenX(int i) const { return penX_[size_t(i)]; }
    float Advance(int i) const { return advance_[size_t(i)]; }
    int RasterSize(int i) const { return rasterSize_[size_t(i)]; }
    // Widest line and the height of every line together.
    float Width() const { return width_; }
    float Height() const { return height_; }

    static bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x200B || c == 0x3000; }
    // Characters that advance the pen (or not) but never draw a quad.
    static bool IsInvisible(char32_t c) {
        return IsBreakingSpace(c) || c == 0xA0 || c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFEFF;
    }

private:
    void Measure(Font& font, const std::vector<StyledChar>& chars, const TextLayoutParams& params);
    void BreakLines(const std::vector<StyledChar>& chars, const TextLayoutParams& params, Font& font);
    void PlaceLines(Font& font, const std::vector<StyledChar>& chars, const TextLayoutParams& params);

    std::vector<TextLine> lines_;
    std::vector<float> penX_, advance_;
    std::vector<int> rasterSize_;
    float width_ = 0, height_ = 0;
};

}  // namespace engine

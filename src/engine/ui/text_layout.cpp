/*
 * Turns styled characters into placed lines in three passes that share per-character arrays.
 * Measure stores a raster size and an advance for each character, BreakLines walks the advances to
 * set pen positions and cut lines, and PlaceLines stacks the lines from their font metrics. The
 * order matters, since each later pass reads what the earlier ones stored. x restarts at 0 on each
 * line, and baselines grow more negative going down.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFEFF || c == 0x200B; }

}  // namespace

void TextLayout::Build(Font& font, const std::vector<StyledChar>& chars, const TextLayoutParams& params) {
    lines_.clear();
    width_ = height_ = 0;
    // Runs for empty text too, so the per-character arrays of an earlier build are emptied as
    // well.
    Measure(font, chars, params);
    if (chars.empty()) return;
    BreakLines(chars, params, font);
    PlaceLines(font, chars, params);
}

void TextLayout::Measure(Font& font, const std::vector<StyledChar>& chars, const TextLayoutParams& p) {
    size_t n = chars.size();
    penX_.assign(n, 0);
    advance_.assign(n, 0);
    rasterSize_.assign(n, 0);
    float sizeScale = p.baseFontSize > 0 ? float(p.fontSize) / float(p.baseFontSize) : 1.0f;
    for (size_t i = 0; i < n; ++i) {
        const StyledChar& c = chars[i];
        // With fontSize 10 and baseFontSize 20, a size tag of 30 becomes 15 units; a canvas scale
        // of 2 then asks for 30 pixels.
        float units = c.size > 0 ? c.size * sizeScale : float(p.fontSize);
        // The 1e6 cap keeps the rounded value within int before it is clamped.
        int raster = Font::ClampPixelSize(int(std::lround(std::min(units * p.scale, 1e6f))));
        rasterSize_[i] = raster;
        if (c.code == '\t') advance_[i] = 4.0f * float(font.Glyph(' ', raster, c.style).advance);
        else if (!IsControl(c.code)) advance_[i] = float(font.Glyph(c.code, raster, c.style).advance);
    }
}

void TextLayout::BreakLines(const std::vector<StyledChar>& chars, const TextLayoutParams& p, Font& font) {
    const int n = int(chars.size());
    const float maxWidth = p.maxWidth + 0.01f;  // a line exactly as wide as the box fits
    int i = 0;
    while (true) {
        TextLine line;
        line.first = i;
        float x = 0, inkEnd = 0, inkBeforeWord = 0;
        int wordStart = -1, prev = -1;
        bool afterSpace = false, hasInk = false, inkBefore = false, wrapped = false, newline = false;
        while (i < n) {
            const StyledChar& c = chars[size_t(i)];
            if (c.code == '\n') {
                penX_[size_t(i++)] = x;
                newline = true;
                break;
            }
            float kern = 0;
            if (prev >= 0 && rasterSize_[size_t(prev)] == rasterSize_[size_t(i)] &&
                chars[size_t(prev)].style == c.style && !IsControl(c.code))
                kern = float(font.Kerning(chars[size_t(prev)].code, c.code, rasterSize_[size_t(i)], c.style));
            // Spaces and controls are not tested against the width, so they may run past it and
            // stay on the current line.
            if (IsBreakingSpace(c.code) || IsControl(c.code)) {
                penX_[size_t(i)] = x;
                x += advance_[size_t(i)];
                afterSpace = afterSpace || IsBreakingSpace(c.code);
                prev = i++;
                continue;
            }
            // First character of a word after a space: remembers where the line would end if this
            // word has to move down.
            if (afterSpace) wordStart = i, inkBeforeWord = inkEnd, inkBefore = hasInk, afterSpace = false;
            // Never break before the line's first ink, so every line makes progress.
            if (p.wrap && hasInk && x + kern + advance_[size_t(i)] > maxWidth) {
                wrapped = true;
                // With a width of 50 and every advance 10, "aaa bbb" crosses at the second b: i
                // goes back to 4, the line is [0, 4) with width 30, and the next line places "bbb"
                // again from x 0. With no ink before the word, the line is cut at the crossing
                // character instead.
                if (wordStart > line.first && inkBefore) {
                    i = wordStart;
                    inkEnd = inkBeforeWord;
                }
                break;
            }
            penX_[size_t(i)] = x + kern;
            x += kern + advance_[size_t(i)];
            inkEnd = x;
            hasInk = true;
            prev = i++;
        }
        line.end = i;
        line.width = wrapped ? inkEnd : x;
        lines_.push_back(line);
        if (newline && i == n) {
            lines_.push_back(TextLine{n, n});  // the empty line after a final '\n'
            break;
        }
        if (!newline && !wrapped) break;
    }
}

void TextLayout::PlaceLines(Font& font, const std::vector<StyledChar>& chars, const TextLayoutParams& p) {
    int baseRaster = Font::ClampPixelSize(int(std::lround(std::min(float(p.fontSize) * p.scale, 1e6f))));
    float previousBaseline = 0;
    for (size_t k = 0; k < lines_.size(); ++k) {
        TextLine& line = lines_[k];
        int lastSize = -1;
        FontStyle lastStyle = FontStyle::Normal;
        auto take = [&](int raster, FontStyle style) {
            if (raster == lastSize && style == lastStyle) return;
            lastSize = raster, lastStyle = style;
            line.ascent = std::max(line.ascent, float(font.Ascent(raster, style)));
            line.descent = std::max(line.descent, float(-font.Descent(raster, style)));
            line.height = std::max(line.height, float(font.LineHeight(raster, style)));
        };
        for (int i = line.first; i < line.end; ++i) take(rasterSize_[size_t(i)], chars[size_t(i)].style);
        // Only the line after a final '\n' is empty; a blank line in the middle holds its '\n' and
        // takes that character's size.
        if (line.first == line.end) take(baseRaster, p.baseStyle);
        // With ascent 12, descent 3, height 18 and spacing 1, two lines get baselines -12 and -30,
        // and the block is 33 high.
        line.baseline = k == 0 ? -line.ascent : previousBaseline - line.height * p.lineSpacing;
        previousBaseline = line.baseline;
        width_ = std::max(width_, line.width);
    }
    height_ = std::max(0.0f, -lines_.back().Bottom());
}

}  // namespace engine

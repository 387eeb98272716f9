/*
 * Lays out styled text and emits one textured quad per placed glyph. Populate parses the markup
 * into chars_, picks a size, builds layout_ and lets Emit align the lines and fetch glyphs from
 * the font's atlas. Layout works in raster pixels, and results are divided by the scale to return
 * to local units. The preferred-size queries follow the same path with scratch buffers and stop
 * after the layout.
 */
#include "engine/ui/text_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Glyphs land on whole raster pixels from the rectangle's corner, so a
// rectangle on the pixel grid draws them crisp.
float Snap(float v, float origin, float scale) { return origin + std::round((v - origin) * scale) / scale; }

// In raster pixels; keeps float rounding from rejecting text that exactly fills its rectangle.
constexpr float kFitSlack = 0.01f;

}  // namespace

bool TextGenerator::Prepare(std::string_view text, const TextGenerationSettings& s, Input& in,
                            std::vector<StyledChar>& chars) {
    in.font = s.font;
    // An unusable scale falls back to 1, because later steps divide by it. They must use in.scale,
    // not the raw setting.
    in.scale = std::isfinite(s.scaleFactor) && s.scaleFactor > 0 ? s.scaleFactor : 1.0f;
    in.lineSpacing = std::isfinite(s.lineSpacing) ? s.lineSpacing : 1.0f;
    if (!in.font || s.fontSize < 1) return false;
    TextMarkup::Parse(text, s.richText, s.fontStyle, chars);
    return true;
}

TextLayoutParams TextGenerator::Params(const TextGenerationSettings& s, const Input& in, int size, bool wrap) {
    TextLayoutParams p;
    p.fontSize = size;
    p.baseFontSize = s.fontSize;
    p.baseStyle = s.fontStyle;
    p.scale = in.scale;
    p.lineSpacing = in.lineSpacing;
    p.wrap = wrap;
    // Rectangle widths are local units and the layout takes raster pixels: 100 units at scale 1.5
    // allow 150. A negative width counts as 0.
    p.maxWidth = std::max(0.0f, s.rect.width) * in.scale;
    return p;
}

void TextGenerator::Clear() {
    vertices_.clear();
    characters_.clear();
    lines_.clear();
    texture_.reset();
    usedSize_ = 0;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    // A failed attempt is remembered as well and returns false again without work. The font is
    // compared by pointer, so a change inside the same font goes unnoticed until Invalidate is
    // called.
    if (valid_ && text == text_ && s == settings_) return result_;
    text_.assign(text);
    settings_ = s;
    valid_ = true;
    Clear();
    Input in;
    result_ = Prepare(text, s, in, chars_);
    if (!result_) return false;
    usedSize_ = s.resizeTextForBestFit ? BestFit(s, in) : s.fontSize;
    layout_.Build(*in.font, chars_, Params(s, in, usedSize_, s.horizontalOverflow == HorizontalWrapMode::Wrap));
    Emit(s, in);
    return true;
}

int TextGenerator::BestFit(const TextGenerationSettings& s, const Input& in) {
    // Swapped limits are put in order and sizes below 1 raised to 1. The lower limit itself is
    // never tested: it is returned even if the text is too large at that size.
    int lo = std::max(1, std::min(s.resizeTextMinSize, s.resizeTextMaxSize));
    int hi = std::max(lo, std::max(s.resizeTextMinSize, s.resizeTextMaxSize));
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    float maxW = s.rect.width * in.scale + kFitSlack, maxH = s.rect.height * in.scale + kFitSlack;
    // Larger sizes never fit better, so the largest fitting one is found by halving.
    while (lo < hi) {
        // Rounds up so the loop ends: with 10 and 11 left it tries 11, while rounding down would
        // retry 10 forever. From 10..40 the first try is 25; if that fits, the next is 33.
        int mid = lo + (hi - lo + 1) / 2;
        scratchLayout_.Build(*in.font, chars_, Params(s, in, mid, wrap));
        if (scratchLayout_.Width() <= maxW && scratchLayout_.Height() <= maxH) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

void TextGenerator::Emit(const TextGenerationSettings& s, const Input& in) {
    const std::vector<TextLine>& lines = layout_.Lines();
    const float scale = in.scale;
    const Rect& r = s.rect;
    size_t kept = lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // Only whole lines are shown; one that would cross the bottom is dropped with those after it.
        float maxH = r.height * scale + kFitSlack;
        // Line bottoms are negative below the top of the text, hence the sign change. If even the
        // first line is too tall, nothing is shown.
        kept = 0;
        while (kept < lines.size() && -lines[kept].Bottom() <= maxH) ++kept;
    }
    // Height of the kept lines only, so middle and lower alignment place what is actually visible.
    float block = kept ? std::max(0.0f, -lines[kept - 1].Bottom()) / scale : 0.0f;
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, giving row 1 and
    // column 2.
    int row = int(s.alignment) / 3, column = int(s.alignment) % 3;
    float top = row == 0 ? r.YMax() : row == 1 ? r.Center().y + block / 2 : r.YMin() + block;
    top = Snap(top, r.YMin(), scale);

    keys_.clear();
    keyChars_.clear();
    keySources_.clear();
    for (size_t k = 0; k < kept; ++k) {
        const TextLine& line = lines[k];
        float width = line.width / scale;
        float startX = column == 0 ? r.XMin() : column == 1 ? r.Center().x - width / 2 : r.XMax() - width;
        startX = Snap(startX, r.XMin(), scale);
        float baseline = top + line.baseline / scale;
        // Pushed before the line's characters, so the current count is the index of its first one.
        lines_.push_back({int(characters_.size()), baseline + line.ascent / scale, baseline, line.height / scale, width});
        for (int i = line.first; i < line.end; ++i) {
            const StyledChar& c = chars_[size_t(i)];
            UICharInfo info;
            info.cursorPos = {startX + layout_.PenX(i) / scale, baseline};
            info.charWidth = layout_.Advance(i) / scale;
            info.line = int(k);
            info.sourceIndex = c.sourceIndex;
            if (!TextLayout::IsInvisible(c.code)) {
                // The three arrays stay parallel: key j belongs to characters_[keyChars_[j]] and
                // takes its colour from chars_[keySources_[j]].
                keys_.push_back({c.code, layout_.RasterSize(i), c.style});
                keyChars_.push_back(int(characters_.size()));
                keySources_.push_back(i);
            }
            characters_.push_back(info);
        }
    }
    if (keys_.empty()) return;
    // One request covers the whole text, since all its quads share the single texture_.
    texture_ = in.font->Atlas().Acquire(keys_, glyphs_);
    vertices_.reserve(keys_.size() * 4);
    for (size_t j = 0; j < keys_.size(); ++j) {
        const AtlasGlyph& g = glyphs_[j];
        // Skipped glyphs keep quad at -1 and add no vertices, so quad numbers can lag behind key
        // numbers.
        if (!g.placed || g.width == 0) continue;
        UICharInfo& info = characters_[size_t(keyChars_[j])];
        info.quad = QuadCount();
        Color32 color = Color32::From(s.color * chars_[size_t(keySources_[j])].color);
        // Glyph offsets are raster pixels from the pen: at scale 2, a pen at 30 with left 2 and
        // width 10 gives x from 31 to 36.
        float x0 = info.cursorPos.x + float(g.left) / scale, x1 = x0 + float(g.width) / scale;
        float y1 = info.cursorPos.y + float(g.top) / scale, y0 = y1 - float(g.height) / scale;
        vertices_.push_back({{x0, y0, 0}, color, {g.uv.x, g.uv.y}});
        vertices_.push_back({{x0, y1, 0}, color, {g.uv.x, g.uv.w}});
        vertices_.push_back({{x1, y1, 0}, color, {g.uv.z, g.uv.w}});
        vertices_.push_back({{x1, y0, 0}, color, {g.uv.z, g.uv.y}});
    }
}

void TextGenerator::AddTo(VertexHelper& vh) const {
    for (size_t q = 0; q + 4 <= vertices_.size(); q += 4) vh.AddUIVertexQuad(&vertices_[q]);
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    Input in;
    if (!Prepare(text, s, in, scratchChars_)) return 0;
    // Wrapping is off, so the rectangle's width does not limit the result.
    scratchLayout_.Build(*in.font, scratchChars_, Params(s, in, s.fontSize, false));
    return scratchLayout_.Width() / in.scale;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    Input in;
    if (!Prepare(text, s, in, scratchChars_)) return 0;
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    scratchLayout_.Build(*in.font, scratchChars_, Params(s, in, s.fontSize, wrap));
    return scratchLayout_.Height() / in.scale;
}

}  // namespace engine

/*
 * Feeds the component's settings to a TextGenerator and puts the resulting quads in the graphic's
 * mesh. A changed setting marks the graphic dirty; OnPopulateMesh later lays the text out and
 * records the font, canvas and scale it used, which MainTexture and LateUpdate rely on afterwards.
 * Preferred sizes go through a second generator, so measuring leaves the drawn layout untouched.
 */
#include "engine/ui/text.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Text::SetText(std::string text) { Change(text_, std::move(text)); }

std::shared_ptr<Font> Text::ActiveFont() const { return font_ ? font_ : Font::Default(); }

float Text::PixelsPerUnit() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Rect rect) const {
    TextGenerationSettings s;
    s.font = ActiveFont();
    s.fontSize = fontSize_;
    s.fontStyle = fontStyle_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.richText = richText_;
    s.resizeTextForBestFit = bestFit_;
    s.resizeTextMinSize = bestFitMin_;
    s.resizeTextMaxSize = bestFitMax_;
    s.color = color_;
    s.rect = rect;
    s.scaleFactor = PixelsPerUnit();
    return s;
}

const TextGenerator& Text::CachedTextGenerator() {
    GetMesh();
    return generator_;
}

std::shared_ptr<Texture> Text::MainTexture() const {
    // Glyphs placed while building reach the texture only now, once per frame at most.
    if (builtFont_) builtFont_->Atlas().Flush();
    return generator_.GetTexture();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    TextGenerationSettings settings = GetGenerationSettings(rt->GetRect());
    // Recorded before the early return below, so LateUpdate has a scale to compare with even when
    // nothing could be drawn.
    builtScale_ = settings.scaleFactor;
    builtFont_ = settings.font;
    Canvas* canvas = GetCanvas();
    builtCanvas_ = canvas ? canvas->RootCanvas() : nullptr;
    bool sizeOk = fontSize_ >= 1;
    // Warns once per spell of bad sizes: the flag is cleared when a build finds a size of 1 or
    // more, so a later bad size is reported again.
    if (!sizeOk && !text_.empty() && !warnedSize_) {
        warnedSize_ = true;
        Log::Warning("Text \"" + GetGameObject()->Path() + "\" has font size " + std::to_string(fontSize_) +
                     " and draws nothing; set a size of 1 or more.");
    }
    if (sizeOk) warnedSize_ = false;
    if (!generator_.Populate(text_, settings)) return;
    generator_.AddTo(vh);
}

void Text::LateUpdate() {
    // The canvas found at the last build stands in for a walk up the tree every frame.
    Canvas* canvas = builtCanvas_.Get();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // A builtScale_ of 0 means no build has happened yet, so there are no glyphs to renew.
    if (builtScale_ > 0 && scale != builtScale_) SetVerticesDirty();
}

float Text::PreferredWidth() const {
    TextGenerationSettings s = GetGenerationSettings({});
    SizeCache& c = preferredWidth_;
    // The font is compared on its own because the default font can change without any setter
    // raising changes_. The cache starts with UINT64_MAX as its count, so the first query
    // measures.
    if (c.changes != changes_ || c.scale != s.scaleFactor || c.font != s.font.get()) {
        c = {changes_, s.scaleFactor, 0, s.font.get(), sizeGenerator_.GetPreferredWidth(text_, s)};
    }
    return c.value;
}

float Text::PreferredHeight() const {
    RectTransform* rt = GetRectTransform();
    TextGenerationSettings s = GetGenerationSettings(rt ? rt->GetRect() : Rect{});
    SizeCache& c = preferredHeight_;
    // Width is part of the key here, since wrapping at another width can change the number of
    // lines.
    if (c.changes != changes_ || c.scale != s.scaleFactor || c.width != s.rect.width || c.font != s.font.get()) {
        c = {changes_, s.scaleFactor, s.rect.width, s.font.get(), sizeGenerator_.GetPreferredHeight(text_, s)};
    }
    return c.value;
}

}  // namespace engine

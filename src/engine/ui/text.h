#pragma once
// Text: a UI graphic that draws a UTF-8 string in its rectangle, with one
// quad per visible glyph (see TextGenerator for the vertex order mesh
// modifiers rely on). Sizes are canvas units; glyphs are rendered at the
// size times the canvas scale so they stay crisp on any screen. Without a
// font of its own it uses Font::Default().

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text_generator.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text)

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { Change(font_, std::move(font)); }
    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size) { Change(fontSize_, size); }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { Change(fontStyle_, style); }
    TextAnchor GetAlignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { Change(alignment_, alignment); }
    float GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
    HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(horizontalOverflow_, mode); }
    VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { Change(verticalOverflow_, mode); }
    bool GetResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on) { Change(bestFit_, on); }
    int GetResizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size) { Change(bestFitMin_, size); }
    int GetResizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size) { Change(bestFitMax_, size); }
    bool GetSupportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { Change(richText_, on); }

    // The font drawn with: its own, else the default (null if neither).
    std::shared_ptr<Font> ActiveFont() const;
    // Screen pixels per canvas unit (the root canvas's scale; 1 outside one).
    float PixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(Rect rect) const;
    // The layout of the current mesh (rebuilt first when stale): lines,
    // character positions, the size best fit chose.
    const TextGenerator& CachedTextGenerator();

    std::shared_ptr<Texture> MainTexture() const override;

    // Unwrapped width; height at the current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // Markup may colour some glyphs on their own.
    bool RepaintsInPlace() const override { return !richText_ || text_.find('<') == std::string::npos; }
    // Notices a canvas scale change, which needs glyphs at a new pixel size.
    void LateUpdate() override;
    bool WantsUpdates() const override { return true; }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ++changes_;
        SetAllDirty();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10, bestFitMax_ = 40;
    bool richText_ = true;

    TextGenerator generator_;
    std::shared_ptr<Font> builtFont_;
    Ref<Canvas> builtCanvas_;  // the root canvas whose scale the glyphs were rendered at
    float builtScale_ = 0;
    uint64_t changes_ = 0;
    bool warnedSize_ = false;

    // Preferred sizes, kept until a setting, the scale or the width changes.
    struct SizeCache {
        uint64_t changes = UINT64_MAX;
        float scale = 0, width = 0;
        const Font* font = nullptr;
        float value = 0;
    };
    mutable TextGenerator sizeGenerator_;
    mutable SizeCache preferredWidth_, preferredHeight_;
};

}  // namespace engine

#pragma once
// TextMesh: a text drawn in world space, laid out by the UI's text generator
// from the same glyph atlas, and drawn by every camera (before the canvases
// seen through it) in the order of the MeshRenderer on its object.
// One font unit is characterSize / 10 world units before the object's
// scale, so a font size of 10 at character size 1 is about a unit tall.
// Glyphs are rendered at the pixel size the camera sees, so they stay crisp.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/ui/text_generator.h"

namespace engine {

class Camera;
class DrawList;
class MeshRenderer;

// How the lines of a text line up with each other.
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component {
    ENGINE_COMPONENT(TextMesh)

    static constexpr float kWorldUnitsPerFontUnit = 0.1f;

    std::string text;
    // Where the block of lines sits against the object's origin.
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float characterSize = 1;
    std::shared_ptr<Font> font;  // none: Font::Default()
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    int tabSize = 4;  // spaces a tab stands for
    float lineSpacing = 1;
    float offsetZ = 0;  // depth offset of the glyphs from the object
    Color color = Color::White();

    std::shared_ptr<Font> ActiveFont() const;
    // The glyph quads in the object's local units, with glyphs rendered at
    // `pixelsPerUnit` screen pixels per local unit (four vertices a quad, as
    // the text generator orders them). False when nothing can be drawn.
    bool BuildLocalMesh(float pixelsPerUnit, std::vector<UIVertex>& out);

    // The enabled text meshes of active objects with an enabled renderer,
    // in drawing order.
    static std::vector<TextMesh*> CollectInDrawOrder();
    // Adds this camera's text meshes to `list`; the frame renderer's camera pass.
    static void DrawForCamera(const Camera& camera, DrawList& list);
    // Registers the camera pass once; enabling any text mesh does it too.
    static void InstallPass();

protected:
    void OnEnable() override { InstallPass(); }
    bool WantsUpdates() const override { return false; }

private:
    TextGenerationSettings Settings(float pixelsPerFontUnit);
    std::string ExpandedText() const;
    void DrawInto(const Camera& camera, DrawList& list);
    void WarnOnce(const std::string& what) const;

    TextGenerator generator_;
    std::string measuredText_;
    TextGenerationSettings measuredSettings_;
    float measuredWidth_ = 0;
    std::vector<UIVertex> scratch_;
};

}  // namespace engine

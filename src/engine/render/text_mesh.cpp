/*
 * Draws text in world space as glyph quads, once per camera, through a pass registered with the
 * frame renderer. DrawInto works out how many pixels a local unit covers, BuildLocalMesh lays the
 * text out at that resolution and scales it back to local units, and the quads are then projected
 * and added to the list. The generator, the measured width and the scratch vertices are kept per
 * object between calls, so each build replaces the last camera's mesh.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

bool g_passInstalled = false;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Longer tabs would only serve to make huge blank runs.
constexpr int kMaxTabSize = 64;

}  // namespace

void TextMesh::WarnOnce(const std::string& what) const {
    // The message is part of the key, so a changed font size that is still below 1 warns again.
    static std::set<std::pair<uint64_t, std::string>> warned;
    if (warned.insert({InstanceId(), what}).second)
        Log::Warning("TextMesh \"" + GetGameObject()->Path() + "\" " + what + ".");
}

std::shared_ptr<Font> TextMesh::ActiveFont() const { return font ? font : Font::Default(); }

std::string TextMesh::ExpandedText() const {
    if (text.find('\t') == std::string::npos) return text;
    // A tab becomes a fixed run of spaces and does not align to columns. A negative tabSize counts
    // as 0, which removes tabs, and 1000 is held to 64.
    const std::string spaces(size_t(std::clamp(tabSize, 0, kMaxTabSize)), ' ');
    std::string out;
    for (char c : text) c == '\t' ? out += spaces : out += c;
    return out;
}

TextGenerationSettings TextMesh::Settings(float pixelsPerFontUnit) {
    TextGenerationSettings s;
    s.font = ActiveFont();
    s.fontSize = fontSize;
    s.fontStyle = fontStyle;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.color = color;
    // Overflow both ways, because the layout rectangle has no height and is just as wide as the
    // widest line; wrapping or cutting to it could lose text.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.scaleFactor = pixelsPerFontUnit;
    return s;
}

bool TextMesh::BuildLocalMesh(float pixelsPerUnit, std::vector<UIVertex>& out) {
    out.clear();
    const float unit = characterSize * kWorldUnitsPerFontUnit;
    if (!std::isfinite(unit) || unit <= 0) {
        WarnOnce("has a character size that is not above 0 and draws nothing");
        return false;
    }
    // At character size 1 a font unit is 0.1 local units, so 200 pixels per local unit give 20
    // pixels per font unit.
    const float pixelsPerFontUnit = pixelsPerUnit * unit;
    // No warning here: an object scaled to zero height arrives with 0 pixels per unit.
    if (!std::isfinite(pixelsPerFontUnit) || pixelsPerFontUnit <= 0) return false;
    if (fontSize < 1) {
        if (!text.empty()) WarnOnce("has font size " + std::to_string(fontSize) + " and draws nothing; set 1 or more");
        return false;
    }
    const std::string shown = ExpandedText();
    TextGenerationSettings s = Settings(pixelsPerFontUnit);
    // The block is as wide as its widest line (measured again only when the
    // text or its settings change): the anchor places the block, the
    // alignment places each line inside it. The generator's row is the
    // anchor's (a zero-height rectangle at the origin), its column the alignment's.
    if (shown != measuredText_ || !(s == measuredSettings_)) {
        measuredText_ = shown;
        // Saved before the rectangle and alignment are filled in below, so the next call compares
        // settings in the same state.
        measuredSettings_ = s;
        measuredWidth_ = generator_.GetPreferredWidth(shown, s);
    }
    const float width = measuredWidth_;
    // Anchors count row by row, three to a row. Anchor 5 is row 1, column 2, so a block 30 wide
    // starts at -30; with centred lines the generator is given 1 * 3 + 1 = 4.
    const int row = int(anchor) / 3, column = int(anchor) % 3;
    const float left = column == 0 ? 0 : column == 1 ? -width / 2 : -width;
    s.rect = {left, 0, width, 0};
    s.alignment = TextAnchor(row * 3 + int(alignment));
    // On failure the caller's vector stays empty, as it was cleared at the start.
    if (!generator_.Populate(shown, s)) return false;
    out = generator_.Vertices();
    // Back from font units to local units: at character size 1, a glyph corner at 14 lands at 1.4.
    for (UIVertex& v : out) v.position = {v.position.x * unit, v.position.y * unit, offsetZ};
    return !out.empty();
}

std::vector<TextMesh*> TextMesh::CollectInDrawOrder() {
    std::vector<TextMesh*> all;
    GameObject::FindObjectsOfType<TextMesh>(all);
    // Texts without a MeshRenderer must go before the sort, which dereferences the component
    // unchecked.
    std::erase_if(all, [](TextMesh* t) {
        MeshRenderer* r = t->GetComponent<MeshRenderer>();
        return !t->Enabled() || !r || !r->Enabled();
    });
    // Stable, so texts whose renderers tie keep the order they were found in.
    std::stable_sort(all.begin(), all.end(), [](TextMesh* a, TextMesh* b) {
        return MeshRenderer::DrawsBefore(*a->GetComponent<MeshRenderer>(), *b->GetComponent<MeshRenderer>());
    });
    return all;
}

void TextMesh::DrawInto(const Camera& camera, DrawList& list) {
    if (text.empty() || color.a <= 0) return;
    Transform* t = GetTransform();
    // Glyphs at the pixel size this camera shows them at.
    const float scale = std::fabs(t->LossyScale().y);
    // A scale of 2 seen at 0.01 world units per pixel gives 200 pixels per local unit. The scale
    // is taken without its sign, so a mirrored object still gets a positive size.
    const float pixelsPerUnit = scale / camera.UnitsPerPixel();
    if (!BuildLocalMesh(pixelsPerUnit, scratch_)) return;
    const Mat4 m = t->LocalToWorld();
    // All points are projected and checked before a vertex is added, so a bad position drops the
    // whole text and leaves no partial glyphs in the list.
    std::vector<Vec2> screen(scratch_.size());
    for (size_t i = 0; i < scratch_.size(); ++i) {
        Vec3 p = camera.WorldToScreenPoint(m.MultiplyPoint(scratch_[i].position));
        if (!Finite(p)) {
            WarnOnce("has a position that is not a number; it is skipped");
            return;
        }
        screen[i] = p.XY();
    }
    // Glyphs placed while building reach the atlas texture before it is drawn.
    if (std::shared_ptr<Font> f = ActiveFont()) f->Atlas().Flush();
    const std::shared_ptr<Texture>& texture = generator_.GetTexture();
    SDL_Texture* uploaded = texture ? texture->Upload(list.Renderer()) : nullptr;
    // Untextured, the glyph quads would show as solid blocks.
    if (!uploaded && !list.Recording()) return;
    list.UseTexture(uploaded, false, texture.get());
    // Four vertices make a glyph; the bound keeps an incomplete group at the end from being read
    // past.
    for (size_t q = 0; q + 4 <= scratch_.size(); q += 4) {
        int base = -1;
        for (size_t k = q; k < q + 4; ++k) {
            const UIVertex& v = scratch_[k];
            int index = list.AddVertex(screen[k], v.color, {v.uv0.x, v.uv0.y});
            if (base < 0) base = index;
        }
        for (int i : {0, 1, 2, 2, 3, 0}) list.AddIndex(base + i);
    }
}

void TextMesh::DrawForCamera(const Camera& camera, DrawList& list) {
    std::vector<TextMesh*> meshes = CollectInDrawOrder();
    if (meshes.empty()) return;
    // A clip rectangle still set on the list would cut the texts.
    list.SetClip(false, {});
    for (TextMesh* mesh : meshes) mesh->DrawInto(camera, list);
}

void TextMesh::InstallPass() {
    // Each enabled text mesh calls this, and a second pass would draw the texts twice.
    if (g_passInstalled) return;
    g_passInstalled = true;
    FrameRenderer::AddCameraPass([](Camera& camera, DrawList& list) { DrawForCamera(camera, list); });
}

}  // namespace engine

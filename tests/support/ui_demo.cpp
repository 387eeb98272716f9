#include "support/ui_demo.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element_component.h"
#include "engine/ui/clipper.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/vertical_layout_group.h"

using namespace engine;

namespace testsupport {
namespace {

// A zigzag band drawn from its own mesh, as game code draws lines.
class DemoLine : public Graphic {
    ENGINE_COMPONENT(DemoLine)
    std::vector<Vec2> points;
    float thickness = 6;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        Color32 c = Color32::From(color_);
        for (size_t i = 1; i < points.size(); ++i) {
            Vec2 a = points[i - 1], b = points[i];
            Vec2 d = b - a;
            float len = d.Length();
            if (len <= 0) continue;
            Vec2 o = Vec2{d.y, -d.x} * (thickness / len);
            int v = vh.CurrentVertCount();
            vh.AddVert(Vec3(a - o), c, {});
            vh.AddVert(Vec3(b - o), c, {});
            vh.AddVert(Vec3(b + o), c, {});
            vh.AddVert(Vec3(a + o), c, {});
            vh.AddTriangle(v, v + 1, v + 2);
            vh.AddTriangle(v + 2, v + 3, v);
        }
    }
};

// A rounded panel with a darker rim, sliced by its 16-pixel corners.
std::shared_ptr<Sprite> PanelSprite() {
    const int size = 48, radius = 16;
    std::vector<uint8_t> px(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float cx = std::clamp(float(x) + 0.5f, float(radius), float(size - radius));
            float cy = std::clamp(float(y) + 0.5f, float(radius), float(size - radius));
            float dist = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            uint8_t* p = &px[size_t(y * size + x) * 4];
            float inside = std::clamp(radius - dist, 0.0f, 1.0f);
            bool rim = dist > radius - 3;
            p[0] = rim ? 196 : 255;
            p[1] = rim ? 120 : 243;
            p[2] = rim ? 80 : 224;
            p[3] = uint8_t(inside * 255);
        }
    auto texture = Texture::FromPixels(size, size, std::move(px), "demo_panel");
    return Sprite::FromTexture(texture, {16, 16, 16, 16});
}

GameObject* Child(GameObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return go;
}

Text* Label(GameObject* parent, const char* name, const std::string& text, int size, TextAnchor alignment,
            Color color) {
    GameObject* go = CreateUIObject(name, parent);
    StretchToParent(RectOf(go));
    RectOf(go)->SetSizeDelta({-48, -24});  // an inset from the parent's edges
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(alignment);
    t->SetColor(color);
    t->raycastTarget = false;
    return t;
}

}  // namespace

void BuildUIDemo(UIDemo& demo) {
    const Color cocoa = Color::Rgba8(92, 58, 40), cream = Color::Rgba8(255, 247, 232);
    GameObject* root = CreateUIObject("demo_canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    demo.canvas = root;

    GameObject* bg = Child(root, "background", {0, 0}, {1, 1}, {}, {});
    bg->AddComponent<Image>()->SetColor(Color::Rgba8(250, 214, 165));

    // The sliced panel with texts in three alignments.
    GameObject* panel = Child(root, "panel", {0.5f, 1}, {0.5f, 1}, {0, -230}, {960, 340});
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->SetSprite(PanelSprite());
    panelImage->SetType(Image::Type::Sliced);
    Label(panel, "title", "Dovik's Home", 72, TextAnchor::UpperCenter, cocoa);
    Label(panel, "left", "left", 44, TextAnchor::LowerLeft, cocoa);
    Label(panel, "middle", "centre", 44, TextAnchor::MiddleCenter, Color::Rgba8(226, 120, 60));
    Label(panel, "right", "right", 44, TextAnchor::LowerRight, cocoa);

    // A grid of letter tiles.
    GameObject* grid = Child(root, "grid", {0.5f, 1}, {0.5f, 1}, {0, -620}, {960, 300});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({140, 140});
    layout->SetSpacing({20, 20});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(6);
    const char* letters = "WORDSHOMEFUN";
    for (int i = 0; i < 12; ++i) {
        GameObject* tile = CreateUIObject("tile", grid);
        auto* img = tile->AddComponent<Image>();
        img->SetSprite(panelImage->GetSprite());
        img->SetType(Image::Type::Sliced);
        img->SetColor(i % 2 ? Color::Rgba8(255, 236, 200) : Color::Rgba8(255, 222, 170));
        Label(tile, "letter", std::string(1, letters[i]), 80, TextAnchor::MiddleCenter, cocoa);
    }

    // A scroll list of 200 rows in a clipped viewport.
    GameObject* view = Child(root, "list", {0.5f, 0}, {0.5f, 0}, {-170, 620}, {620, 760});
    view->AddComponent<Image>()->SetColor(Color::Rgba8(255, 240, 220));
    view->AddComponent<RectMask2D>();
    GameObject* content = Child(view, "content", {0, 1}, {1, 1}, {}, {0, 0});
    RectOf(content)->SetPivot({0.5f, 1});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetPadding(RectOffset{12, 12, 12, 12});
    column->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 200; ++i) {
        GameObject* row = CreateUIObject("row", content);
        row->AddComponent<LayoutElement>()->SetPreferredHeight(80);
        row->AddComponent<Image>()->SetColor(i % 2 ? Color::Rgba8(255, 229, 196) : Color::Rgba8(253, 210, 160));
        Label(row, "label", "Row " + std::to_string(i + 1), 40, TextAnchor::MiddleLeft, cocoa);
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RectOf(content);
    scroll->horizontal = false;
    demo.list = scroll;
    demo.listContent = content;

    // A button that counts its clicks.
    GameObject* buttonGo = Child(root, "button", {1, 0}, {1, 0}, {-200, 880}, {300, 140});
    auto* buttonImage = buttonGo->AddComponent<Image>();
    buttonImage->SetSprite(panelImage->GetSprite());
    buttonImage->SetType(Image::Type::Sliced);
    buttonImage->SetColor(Color::Rgba8(255, 170, 110));
    demo.button = buttonGo->AddComponent<Button>();
    demo.button->targetGraphic = buttonImage;
    demo.buttonLabel = Label(buttonGo, "label", "Press", 48, TextAnchor::MiddleCenter, cream);
    demo.button->onClick.AddListener([&demo] {
        ++demo.clicks;
        demo.buttonLabel->SetText("Pressed " + std::to_string(demo.clicks));
    });

    // A custom line mesh.
    GameObject* lineGo = Child(root, "line", {1, 0}, {1, 0}, {-200, 420}, {300, 500});
    auto* line = lineGo->AddComponent<DemoLine>();
    line->SetColor(Color::Rgba8(120, 170, 90));
    line->points = {{-120, -200}, {100, -100}, {-100, 0}, {100, 100}, {-120, 200}};
    line->raycastTarget = false;
}

}  // namespace testsupport

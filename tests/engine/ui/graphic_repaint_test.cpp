// A change of colour alone repaints a mesh in place: whatever the graphic
// and its modifiers, the mesh must come out exactly as a full rebuild
// would make it.

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_tint.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Moves every vertex and shades every second one: its result depends on
// the colours, so the graphic must rebuild.
class Shade : public MeshModifier {
    ENGINE_COMPONENT(Shade)
    void ModifyMesh(VertexHelper& vh) override {
        for (size_t i = 0; i < vh.Vertices().size(); ++i) {
            UIVertex& v = vh.Vertices()[i];
            v.position.x += 1;
            if (i % 2) v.color.a = uint8_t(v.color.a / 2);
        }
    }
};

// Shows how many times it built its mesh, and lets its colour reach one
// vertex only when asked.
class Counted : public Image {
    ENGINE_COMPONENT(Counted)
    int builds = 0;
    bool firstVertexWhite = false;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        ++builds;
        Image::OnPopulateMesh(vh);
        if (firstVertexWhite && !vh.Vertices().empty()) vh.Vertices()[0].color = Color32{255, 255, 255, 255};
    }
};

class GraphicRepaintTest : public testsupport::UITest {
protected:
    GameObject* Canvas() {
        if (!canvas_) {
            canvas_ = CreateUIObject("canvas");
            canvas_->AddComponent<engine::Canvas>();
        }
        return canvas_;
    }
    template <typename T>
    T* Make(const char* name) {
        GameObject* go = CreateUIObject(name, Canvas());
        go->GetComponent<RectTransform>()->SetSizeDelta({120, 40});
        return go->AddComponent<T>();
    }
    // The mesh after `change`, beside the mesh a rebuild gives then.
    static void ExpectAsRebuilt(Graphic& g, const std::function<void()>& change) {
        (void)g.GetMesh();
        change();
        std::vector<UIVertex> repainted = g.GetMesh().Vertices();
        g.Rebuild();
        const std::vector<UIVertex>& rebuilt = g.GetMesh().Vertices();
        ASSERT_EQ(repainted.size(), rebuilt.size());
        for (size_t i = 0; i < rebuilt.size(); ++i) {
            EXPECT_EQ(repainted[i].position, rebuilt[i].position) << "vertex " << i;
            EXPECT_EQ(repainted[i].color, rebuilt[i].color) << "vertex " << i;
            EXPECT_EQ(repainted[i].uv0, rebuilt[i].uv0) << "vertex " << i;
        }
    }
    GameObject* canvas_ = nullptr;
};

TEST_F(GraphicRepaintTest, ColourChangesComeOutAsARebuildWouldMakeThem) {
    auto font = Font::Load(DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf").ValueOr(nullptr);
    ASSERT_NE(font, nullptr);
    auto sliced = Sprite::FromTexture(Texture::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 200)), {2, 2, 2, 2});
    struct Case {
        const char* name;
        std::function<Graphic*()> make;
    };
    const Case cases[] = {
        {"plain image", [&] { return Make<Image>("plain"); }},
        {"sliced image",
         [&] {
             auto* image = Make<Image>("sliced");
             image->SetSprite(sliced);
             image->SetType(Image::Type::Sliced);
             return image;
         }},
        {"raw image", [&] { return Make<RawImage>("raw"); }},
        {"text", [&] {
             auto* text = Make<Text>("text");
             text->SetFont(font);
             text->SetText("Dovik");
             return text;
         }},
        {"text with a coloured word", [&] {
             auto* text = Make<Text>("markup");
             text->SetFont(font);
             text->SetText("Dovik <color=#ff0000>Home</color>");
             return text;
         }},
        {"tinted image", [&] {
             auto* image = Make<Image>("tinted");
             GraphicTint::For(*image)->SetTint({0.5f, 0.8f, 1, 0.9f});
             return image;
         }},
        {"shaded image", [&] {
             auto* image = Make<Image>("shaded");
             image->GetGameObject()->AddComponent<Shade>();
             return image;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graphic* g = c.make();
        ExpectAsRebuilt(*g, [&] { g->SetColor({0.2f, 0.4f, 0.6f, 0.5f}); });
        // A fade from nothing, as dialogs open.
        ExpectAsRebuilt(*g, [&] { g->SetColor({1, 1, 1, 0}); });
        ExpectAsRebuilt(*g, [&] { g->SetColor({1, 1, 1, 1}); });
    }
}

TEST_F(GraphicRepaintTest, AFadeRepaintsWithoutBuildingTheShapeAgainUnlessTheMeshHasColoursOfItsOwn) {
    auto* image = Make<Counted>("counted");
    (void)image->GetMesh();
    for (float a : {0.8f, 0.6f, 0.4f}) {
        image->SetColor({1, 1, 1, a});
        (void)image->GetMesh();
    }
    EXPECT_EQ(image->builds, 1);

    // A tint on top, changed on its own, is a repaint too.
    GraphicTint* tint = GraphicTint::For(*image);
    (void)image->GetMesh();
    int builds = image->builds;
    tint->SetAlpha(0.5f);
    ExpectAsRebuilt(*image, [&] { tint->SetTint({1, 0, 0, 1}); });
    EXPECT_EQ(image->builds, builds + 1);  // only the rebuild the check asked for

    // A vertex in a colour of its own: each change builds the mesh again.
    auto* own = Make<Counted>("own colour");
    own->firstVertexWhite = true;
    own->SetColor({1, 0, 0, 1});
    (void)own->GetMesh();
    own->SetColor({0, 0, 1, 1});
    EXPECT_EQ(own->GetMesh().Vertices()[0].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(own->GetMesh().Vertices()[1].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(own->builds, 2);
}

}  // namespace

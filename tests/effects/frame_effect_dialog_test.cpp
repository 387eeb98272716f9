// The looping frame effects: the last-word highlight and the bee. Their
// set-up runs once, the first time the object is active, from the archive's
// frames by image id, before the animation's own start sees its values, in
// either order of the two components; after that the object's showing and
// hiding is all there is.

#include <set>
#include <string>

#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "data/zip_builder.h"
#include "effects/bee_eff_dialog.h"
#include "effects/last_eff_dialog.h"
#include "engine/assets/bitmap.h"
#include "gif_fixture.h"

using engine::GameObject;
using engine::LogLevel;
using veltra::GifAnimation;
using veltra::GifPlayMode;

namespace effectstest {
namespace {

constexpr int kLastFirst = 54, kLastCount = 8;
constexpr int kBeeFirst = 97, kBeeCount = 9;

std::string FrameName(int id) { return "fx/frame_" + std::to_string(id) + ".png"; }

struct Effect {
    GameObject* go = nullptr;
    engine::Image* image = nullptr;
    FrameEffectDialog* dialog = nullptr;
    GifAnimation* gif = nullptr;
};

enum class Kind { Last, Bee };

class FrameEffectTest : public testsupport::EngineTest {
protected:
    // The image table and an archive holding every frame but `leftOut`.
    void LoadArchive(const std::set<int>& leftOut = {}) {
        auto* container = GameObject::Create("UserDataContainer")->AddComponent<UserDataContainer>();
        datatest::ZipBuilder zip;
        for (int first : {kLastFirst, kBeeFirst}) {
            for (int id = first; id < first + (first == kLastFirst ? kLastCount : kBeeCount); ++id) {
                container->m_imageItemTable.push_back({id, FrameName(id)});
                if (!leftOut.contains(id)) zip.Add(FrameName(id), *engine::Bitmap(4, 4).EncodePng());
            }
        }
        resources_ = GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
        resources_->LoadArchiveBytes(zip.Build());
    }

    // An effect on an image, the effect added before or after the animation.
    static Effect Make(Kind kind, bool effectFirst, GameObject* parent = nullptr) {
        Effect e;
        e.go = engine::CreateUIObject(kind == Kind::Last ? "last_effect" : "bee", parent);
        e.image = e.go->AddComponent<engine::Image>();
        auto addEffect = [&] {
            e.dialog = kind == Kind::Last ? static_cast<FrameEffectDialog*>(e.go->AddComponent<LastEffDialog>())
                                          : e.go->AddComponent<BeeEffDialog>();
            e.dialog->m_imgshow = e.image;
        };
        if (effectFirst) addEffect();
        e.gif = e.go->AddComponent<GifAnimation>();
        if (!effectFirst) addEffect();
        return e;
    }
    static std::string Shown(const Effect& e) { return e.image->GetSprite() ? e.image->GetSprite()->name : ""; }
    // Steps frames of 1/60 s and gives the pictures each change put on.
    std::vector<std::string> ChangesOf(const Effect& e, int frames) {
        std::vector<std::string> out;
        std::string last = Shown(e);
        for (int i = 0; i < frames; ++i) {
            Step(1, 1.0f / 60);
            if (Shown(e) != last) out.push_back(Shown(e));
            last = Shown(e);
        }
        return out;
    }

    ResourceManager* resources_ = nullptr;
};

TEST_F(FrameEffectTest, EachEffectLoopsItsFramesFromTheFirstInEitherComponentOrder) {
    struct Case {
        Kind kind;
        bool effectFirst;
        int firstId, count;
    } cases[] = {
        {Kind::Last, true, kLastFirst, kLastCount},
        {Kind::Last, false, kLastFirst, kLastCount},
        {Kind::Bee, true, kBeeFirst, kBeeCount},
        {Kind::Bee, false, kBeeFirst, kBeeCount},
    };
    LoadArchive();
    for (const Case& c : cases) {
        log_.Clear();
        Effect e = Make(c.kind, c.effectFirst);
        Step(1, 1.0f / 60);
        const std::string order = c.effectFirst ? "effect first" : "animation first";
        // The first frame is on before the loop starts; the loop takes it as frame 0.
        EXPECT_EQ(Shown(e), FrameName(c.firstId)) << order;
        EXPECT_TRUE(e.image->Enabled());
        EXPECT_EQ(e.dialog->m_gifAnim.Get(), e.gif);
        EXPECT_EQ(e.gif->m_gifAnimation.Get(), e.image);
        EXPECT_TRUE(e.gif->Enabled());
        ASSERT_TRUE(e.gif->m_isPlaying) << order;
        EXPECT_EQ(e.gif->m_playMode, GifPlayMode::UART_LOOP);
        EXPECT_EQ(e.gif->m_loopTimes, -1);
        EXPECT_EQ(e.gif->m_frame, 10) << "the scene's rate is left alone";
        ASSERT_NE(e.gif->m_sprites, nullptr);
        EXPECT_EQ(int(e.gif->m_sprites->size()), c.count);

        // Frame 2 at the first change (6 engine frames at 60), round to the first and on.
        std::vector<std::string> expected;
        for (int i = 1; i <= c.count + 1; ++i) expected.push_back(FrameName(c.firstId + i % c.count));
        EXPECT_EQ(ChangesOf(e, 6 * (c.count + 1) - 1), expected) << order;
        EXPECT_EQ(log_.Errors(), 0) << order;
        GameObject::DestroyImmediate(e.go);
    }
}

TEST_F(FrameEffectTest, ShowingTheObjectAgainNeitherReloadsNorRestarts) {
    LoadArchive();
    Effect e = Make(Kind::Last, true);
    Step(9, 1.0f / 60);  // frame 2 on, half way to frame 3
    ASSERT_EQ(Shown(e), FrameName(kLastFirst + 1));
    const veltra::SpriteList* frames = e.gif->m_sprites.get();
    e.go->SetActive(false);
    Step(120, 1.0f / 60);
    e.go->SetActive(true);
    EXPECT_EQ(Shown(e), FrameName(kLastFirst + 1));
    EXPECT_EQ(e.gif->m_sprites.get(), frames) << "the frames are not looked up again";
    // The interval goes on from where the hiding held it: three frames more.
    EXPECT_EQ(ChangesOf(e, 3), std::vector<std::string>{FrameName(kLastFirst + 2)});
}

TEST_F(FrameEffectTest, CopiesOfATemplateLoopOnTheirOwnFromTheirOwnActivation) {
    LoadArchive();
    GameObject* holder = engine::CreateUIObject("holder");
    Effect templ = Make(Kind::Bee, true, holder);
    templ.go->SetActive(false);
    Step(1, 1.0f / 60);

    GameObject* a = GameObject::Instantiate(templ.go, holder);
    GameObject* b = GameObject::Instantiate(templ.go, holder);
    a->SetActive(true);
    Step(12, 1.0f / 60);  // a: frame 3 on
    b->SetActive(true);
    Step(6, 1.0f / 60);  // a: frame 4, b: frame 2
    auto shown = [](GameObject* go) { return go->GetComponent<engine::Image>()->GetSprite()->name; };
    EXPECT_EQ(shown(a), FrameName(kBeeFirst + 3));
    EXPECT_EQ(shown(b), FrameName(kBeeFirst + 1));
    auto* effectA = a->GetComponent<BeeEffDialog>();
    EXPECT_EQ(effectA->m_imgshow.Get(), a->GetComponent<engine::Image>()) << "each copy shows on its own image";
    EXPECT_EQ(a->GetComponent<GifAnimation>()->m_gifAnimation.Get(), a->GetComponent<engine::Image>());
    // The archive hands every copy the same cached sprites.
    EXPECT_EQ((*a->GetComponent<GifAnimation>()->m_sprites)[5], (*b->GetComponent<GifAnimation>()->m_sprites)[5]);
    EXPECT_EQ(templ.gif->m_sprites, nullptr) << "the template itself never set up";

    // A copy of a running effect starts over from the first frame.
    GameObject* c = GameObject::Instantiate(a, holder);
    Step(1, 1.0f / 60);
    EXPECT_EQ(shown(c), FrameName(kBeeFirst));
    EXPECT_EQ(c->GetComponent<GifAnimation>()->m_frameIndex, 0);
    EXPECT_EQ(log_.Errors(), 0);
}

// A frame the archive lacks is asked for once, at the set-up, and then
// takes its turn as an image with no picture.
TEST_F(FrameEffectTest, AMissingFrameLeavesAnEmptyTurnInTheLoop) {
    struct Case {
        int leftOut;
        std::vector<std::string> shownAtChanges;  // every 6 engine frames; "" for no picture
        std::string shownAtStart;
    } cases[] = {
        {kLastFirst + 2, {FrameName(55), "", FrameName(57)}, FrameName(54)},
        // The first frame is looked up twice: for the image and for the list.
        {kLastFirst, {FrameName(55), FrameName(56), FrameName(57)}, ""},
    };
    for (const Case& c : cases) {
        engine::World::Reset();
        log_.Clear();
        LoadArchive({c.leftOut});
        Effect e = Make(Kind::Last, true);
        Step(1, 1.0f / 60);
        EXPECT_EQ(Shown(e), c.shownAtStart);
        EXPECT_EQ(e.image->Enabled(), !c.shownAtStart.empty()) << "no plain rectangle in place of a frame";
        EXPECT_TRUE(e.gif->m_isPlaying);
        for (const std::string& expected : c.shownAtChanges) {
            Step(6, 1.0f / 60);
            EXPECT_EQ(Shown(e), expected) << c.leftOut;
            EXPECT_EQ(e.image->Enabled(), !expected.empty()) << c.leftOut;
        }
        Step(6 * kLastCount, 1.0f / 60);  // a whole pass more
        EXPECT_EQ(log_.Count(LogLevel::Warning, {"GetImageResource error => " + std::to_string(c.leftOut)}), 1)
            << "told once, however often it is looked up";
    }
}

}  // namespace
}  // namespace effectstest

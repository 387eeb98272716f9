// Which pictures start decoding ahead of their first draw: those that an
// image or raw image is about to show, and none that is not on screen.

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>

#include "engine/core/scene_manager.h"
#include "engine/render/decode_queue.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Counts how often a picture's source is asked for pixels. Tests put a picture on an image, wait
// for the decode queue to run dry and compare the count, so that both "has started" and "has not
// started" can be checked without timing.
class ImagePrefetchTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
    }
    void TearDown() override {
        // Waits first, because a decode still running would add to a counter that goes away with
        // the fixture.
        DecodeQueue::Shared().WaitIdle();
        UITest::TearDown();
    }
    // A picture large enough to be decoded ahead, whose decodes count into
    // `decodes`.
    static std::shared_ptr<Sprite> Picture(std::atomic<int>& decodes) {
        // The source holds a reference to the counter, which must outlive any decode. It returns
        // four bytes of 255 for each pixel, so the picture is plain white.
        return Sprite::FromTexture(Texture::FromSource(512, 512, [&decodes]() -> Result<std::vector<uint8_t>> {
            ++decodes;
            return std::vector<uint8_t>(512 * 512 * 4, 255);
        }));
    }
    // Decodes so far, the decode threads done.
    static int Decoded(const std::atomic<int>& decodes) {
        // Without the wait, a count of 0 could just mean that a decode thread had not got there
        // yet.
        DecodeQueue::Shared().WaitIdle();
        return decodes;
    }
    // A counter that lasts as long as the test's objects.
    std::atomic<int>& Counter() { return counters_.emplace_back(0); }

    GameObject* canvas_ = nullptr;
    // A deque leaves its elements in place when it grows at the end, so references given out
    // earlier stay valid; atomics could not be moved by a growing vector anyway.
    std::deque<std::atomic<int>> counters_;
    // Must stay declared after counters_: members are initialised in order of declaration, and
    // this one adds an element to the deque.
    std::atomic<int>& decodes_ = Counter();
};

TEST_F(ImagePrefetchTest, APictureSetOnAShownImageOrRawImageStartsDecoding) {
    auto image = CreateUIObject("image", canvas_)->AddComponent<Image>();
    // No frame is stepped before the check: setting the sprite on a shown image is enough to queue
    // the decode.
    image->SetSprite(Picture(decodes_));
    EXPECT_EQ(Decoded(decodes_), 1);

    std::atomic<int>& raw = Counter();
    auto rawImage = CreateUIObject("raw", canvas_)->AddComponent<RawImage>();
    rawImage->SetTexture(Picture(raw)->texture);
    EXPECT_EQ(Decoded(raw), 1);

    // What needs the pixels takes those decoded ahead.
    EXPECT_EQ(image->GetSprite()->texture->GetPixel(0, 0), Color::White());
    EXPECT_EQ(rawImage->GetTexture()->GetPixel(511, 511), Color::White());
    // Still 1 after the pixel was read: the read did not run the source a second time.
    EXPECT_EQ(decodes_, 1);
    EXPECT_EQ(raw, 1);
}

TEST_F(ImagePrefetchTest, AHiddenPictureWaitsUntilItsImageIsShown) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, bool shown)> show;
    };
    // Three ways to keep an image off screen: its own object, an object above it, or the component
    // alone. The same function hides it and shows it again.
    const Case cases[] = {
        {"object inactive", [](GameObject& go, bool shown) { go.SetActive(shown); }},
        {"parent inactive",
         [](GameObject& go, bool shown) { go.GetTransform()->Parent()->GetGameObject()->SetActive(shown); }},
        {"image disabled", [](GameObject& go, bool shown) { go.GetComponent<Image>()->SetEnabled(shown); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int>& decodes = Counter();
        GameObject* go = CreateUIObject("image", CreateUIObject("parent", canvas_));
        auto* image = go->AddComponent<Image>();
        // Hidden before the sprite is set; the other way round, setting it would already start the
        // decode.
        c.show(*go, false);
        image->SetSprite(Picture(decodes));
        EXPECT_EQ(Decoded(decodes), 0);
        c.show(*go, true);
        EXPECT_EQ(Decoded(decodes), 1);
    }
}

TEST_F(ImagePrefetchTest, NothingDecodesAheadWhereFramesAreDrawnOnlyWhenRead) {
    // The switch is static and outlives the test, so it is put back at the end. The checks between
    // are EXPECTs, which do not leave the test early when they fail.
    FrameRenderer::SetDrawOnDemand(true);
    auto image = CreateUIObject("image", canvas_)->AddComponent<Image>();
    image->SetSprite(Picture(decodes_));
    EXPECT_EQ(Decoded(decodes_), 0);
    // A whole frame passes without a decode too, since nothing reads the picture.
    Step();
    EXPECT_EQ(decodes_, 0);
    FrameRenderer::SetDrawOnDemand(false);
}

TEST_F(ImagePrefetchTest, ASceneDecodesAheadOnlyThePicturesItShowsOnceBuilt) {
    std::atomic<int>& shown = Counter();
    std::atomic<int>& hidden = Counter();
    SceneManager::Register("prefetch", [&](Scene&) {
        GameObject* canvas = CreateUIObject("canvas");
        canvas->AddComponent<Canvas>();
        CreateUIObject("shown", canvas)->AddComponent<Image>()->SetSprite(Picture(shown));
        // Built active and put away at the end, as a closed window is.
        GameObject* window = CreateUIObject("window", canvas);
        CreateUIObject("hidden", window)->AddComponent<Image>()->SetSprite(Picture(hidden));
        // The sprite was set while the window was active. A decode started at that moment would
        // count for the hidden picture, so the choice has to wait until the scene is built.
        window->SetActive(false);
        EXPECT_EQ(Decoded(shown), 0) << "nothing is on screen while the scene is built";
    });
    // Runs the function registered above, which uses the counters by reference, and the decodes
    // are counted straight after it.
    SceneManager::LoadSceneNow("prefetch");
    EXPECT_EQ(Decoded(shown), 1);
    EXPECT_EQ(Decoded(hidden), 0);
}

}  // namespace

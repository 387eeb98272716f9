// The capture both capture components share: a picture five times the
// screen drawn by a stand-in camera, or the main camera's own texture at its
// size; what the picture holds; and what is left once it is taken.

#include "effects/camera_capture.h"

#include <map>

#include "capture_fixture.h"

using namespace capturetest;

namespace {

std::string Pixel(const Bitmap& image, int x, int yFromTop) { return Hex(image.GetPixel(x, yFromTop)); }

// Whether the 3 x 3 pixels around (x, y) are one colour, so the point
// lies inside a shape and not on its edge.
bool Uniform(const Bitmap& image, int x, int y) {
    // Reads one pixel beyond the point on each side, so callers must stay at least one pixel away
    // from the border.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.GetPixel(x + dx, y + dy) != image.GetPixel(x, y)) return false;
    return true;
}

Bitmap ToBitmap(const Texture& t) {
    // Pixel data that FromRgba refuses becomes an empty bitmap, so the caller's size checks fail
    // instead of an empty result being dereferenced.
    auto image = Bitmap::FromRgba(t.Width(), t.Height(), t.Pixels());
    return image ? std::move(*image) : Bitmap();
}

class CameraCaptureTest : public CaptureTest {};

TEST_F(CameraCaptureTest, PictureOfTheScreenCameraIsTheFrameFiveTimesLarger) {
    Camera* cam = MakeMainCamera();
    BuildScene(cam);
    Step();
    Bitmap frame = Frame();
    std::shared_ptr<Texture> rt;
    auto picture = CameraCapture::Capture(rt);
    ASSERT_TRUE(picture.Ok()) << picture.Reason();
    Bitmap shot = ToBitmap(**picture);
    ASSERT_EQ(shot.Width(), kWidth * 5);
    ASSERT_EQ(shot.Height(), kHeight * 5);
    SaveScreenshot("camera_capture_frame");
    ASSERT_TRUE(shot.SavePng(std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/camera_capture_5x.png").Ok());

    // Every point inside a shape of the frame has that shape's colour at
    // the matching point of the picture.
    std::map<std::string, int> compared;
    int mismatches = 0;
    // Starts at 1 and stops one short of the end so that the neighbours read by Uniform exist.
    // Steps of 2 sample about a quarter of the points.
    for (int y = 1; y < kHeight - 1; y += 2)
        for (int x = 1; x < kWidth - 1; x += 2) {
            if (!Uniform(frame, x, y)) continue;
            // Each frame pixel becomes a block of 5 x 5, and + 2 is the middle of it: (10, 20) is
            // compared with (52, 102).
            std::string want = Pixel(frame, x, y), got = Pixel(shot, x * 5 + 2, y * 5 + 2);
            ++compared[want];
            // Every mismatch is counted, but only the first five are reported one by one.
            if (got != want && ++mismatches <= 5) ADD_FAILURE() << "at (" << x << ", " << y << ") " << got << " for " << want;
        }
    EXPECT_EQ(mismatches, 0);
    // Without this the comparison could pass by skipping a shape altogether; each colour must have
    // been compared more than ten times.
    for (Color c : {kRed, kGreen, kBlue, kWhite, kYellow, kGrey}) EXPECT_GT(compared[Hex(c)], 10) << Hex(c);
    EXPECT_EQ(rt, nullptr);
}

TEST_F(CameraCaptureTest, PictureIsFiveTimesTheScreenInEachAxis) {
    struct Case {
        int width, height;
    };
    // An upright, a wide and the smallest screen: 108 x 192 gives 540 x 960, 200 x 60 gives 1000 x
    // 300, and 1 x 1 gives 5 x 5.
    for (Case c : {Case{108, 192}, Case{200, 60}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        World::Reset();
        MakeMainCamera();
        Application::SetScreenSize(c.width, c.height);
        std::shared_ptr<Texture> rt;
        auto picture = CameraCapture::Capture(rt);
        ASSERT_TRUE(picture.Ok()) << picture.Reason();
        EXPECT_EQ((*picture)->Width(), c.width * 5);
        EXPECT_EQ((*picture)->Height(), c.height * 5);
    }
}

TEST_F(CameraCaptureTest, WhereThePictureComesFrom) {
    struct Case {
        const char* name;
        bool target;
        int width, height;
        bool standIn;  // seen during the update that captured
    };
    for (Case c : {Case{"screen camera", false, kWidth * 5, kHeight * 5, true},
                   Case{"camera drawing into a texture", true, 64, 32, false}}) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Camera* cam = c.target ? MakeTargetMainCamera(64, 32) : MakeMainCamera();
        BuildScene(cam);
        Step();
        std::shared_ptr<Texture> target = cam->targetTexture;
        // Copied as values, because the step below can draw into the texture again.
        std::vector<uint8_t> drawn = target ? target->Pixels() : std::vector<uint8_t>{};
        // Moved after the frame: a picture of the texture shows it as drawn.
        GameObject::Find("red")->GetTransform()->SetLocalPosition({0.3f, 0.6f, 0});

        size_t textures = Texture::LiveCount(), targets = RenderTexture::TargetCount();
        // Starts filled, so the null check further down proves that Capture cleared it.
        std::shared_ptr<Texture> rt = Texture::White(), picture;
        bool standInSeen = false;
        StepCalling([&] {
            auto got = CameraCapture::Capture(rt);
            ASSERT_TRUE(got.Ok()) << got.Reason();
            picture = *got;
            standInSeen = GameObject::Find(CameraCapture::kStandInName) != nullptr;
        });
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), c.width);
        EXPECT_EQ(picture->Height(), c.height);
        EXPECT_EQ(standInSeen, c.standIn);
        EXPECT_EQ(GameObject::Find(CameraCapture::kStandInName), nullptr);
        EXPECT_EQ(rt, nullptr);
        if (target) {
            EXPECT_EQ(picture->Pixels(), drawn);
            // Equal pixels but another texture: the caller gets a copy and the camera keeps its
            // own.
            EXPECT_NE(picture, target);
            EXPECT_EQ(cam->targetTexture, target);  // still the camera's
        }
        // The picture is itself a live texture and has to be released before the counts can match.
        picture.reset();
        EXPECT_EQ(Texture::LiveCount(), textures);
        EXPECT_EQ(RenderTexture::TargetCount(), targets);
    }
}

TEST_F(CameraCaptureTest, FailureLeavesNothingBehind) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        bool camera;
        const char* reason;
    };
    // 4000 x 5 is 20000, which fits an int but exceeds the target limit. 500,000,000 x 5 is
    // 2,500,000,000, above the largest 32-bit int of 2,147,483,647.
    for (Case c : {Case{"five times the screen is more than a target may be", 4000, 4000, true, "larger than"},
                   Case{"five times the screen does not fit an int", 500'000'000, 10, true, "too large"},
                   Case{"no main camera", kWidth, kHeight, false, "no main camera"}}) {
        SCOPED_TRACE(c.name);
        World::Reset();
        if (c.camera) BuildScene(MakeMainCamera());
        Step();
        size_t textures = Texture::LiveCount(), targets = RenderTexture::TargetCount();
        // The huge size is set only around the capture, after the frame was drawn at the normal
        // one.
        Application::SetScreenSize(c.screenWidth, c.screenHeight);
        std::shared_ptr<Texture> rt;
        auto picture = CameraCapture::Capture(rt);
        // Put back before the first ASSERT, which would otherwise leave the test with the huge
        // size still set.
        Application::SetScreenSize(kWidth, kHeight);
        ASSERT_FALSE(picture.Ok());
        EXPECT_NE(picture.Reason().find(c.reason), std::string::npos) << picture.Reason();
        EXPECT_EQ(rt, nullptr);
        EXPECT_EQ(GameObject::Find(CameraCapture::kStandInName), nullptr);
        EXPECT_EQ(Texture::LiveCount(), textures);
        EXPECT_EQ(RenderTexture::TargetCount(), targets);
    }
}

}  // namespace

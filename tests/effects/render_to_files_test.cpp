// The two capture components: file names from one reading of the clock, a
// second capture in the same second kept beside the first, the PNG written
// whole, and every failure logged once with nothing left behind.

#include "effects/render_to_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "capture_fixture.h"
#include "effects/camera_capture.h"
#include "effects/render_to_texture.h"
#include "engine/assets/bitmap.h"

using namespace capturetest;

namespace {

// Runs the components against a temporary data folder with the clock pinned, so file names are
// known beforehand and the folder's contents can be compared as a whole.
class RenderToFilesTest : public CaptureTest {
protected:
    // Takes the time as local and converts it with the current offset, so a file name built from
    // local time shows these same digits in whatever zone the test runs.
    static void PinLocal(int hour, int minute, int second) {
        LocalDateTime t;
        t.year = 2026, t.month = 3, t.day = 14, t.hour = hour, t.minute = minute, t.second = second;
        Clock::Set(Clock::ToUtcMs(t, Clock::LocalOffsetMinutes()));
    }
    // Every file below the data folder, hidden ones included.
    std::vector<std::string> FilesBelowData() const {
        // Paths are relative to the data folder, and sorted because a directory walk has no set
        // order.
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(data_.Path()))
            if (!e.is_directory()) files.push_back(std::filesystem::relative(e.path(), data_.Path()).string());
        std::sort(files.begin(), files.end());
        return files;
    }
};

// Single digits are not padded: 9:05:07 gives rt_9_5_7, and midnight gives rt_0_0_0.
TEST_F(RenderToFilesTest, FileNameCarriesHourMinuteSecondInPlainDecimals) {
    struct Case {
        int hour, minute, second;
        const char* name;
    };
    for (Case c : {Case{9, 5, 7, "rt_9_5_7.png"}, Case{0, 0, 0, "rt_0_0_0.png"}, Case{23, 59, 59, "rt_23_59_59.png"},
                   Case{10, 40, 0, "rt_10_40_0.png"}}) {
        LocalDateTime t;
        // The milliseconds must be dropped, not rounded: 7.999 seconds stays 7.
        t.hour = c.hour, t.minute = c.minute, t.second = c.second, t.millisecond = 999;
        EXPECT_EQ(RenderToFiles::FileNameFor(t), c.name);
    }
}

TEST_F(RenderToFilesTest, SecondCaptureInTheSameSecondIsKeptBesideTheFirst) {
    BuildScene(MakeMainCamera());
    Step();
    auto* saver = GameObject::Create("saver")->AddComponent<RenderToFiles>();
    // Pinned once for both saves, so both ask for the same name and the second has to find
    // another.
    PinLocal(9, 5, 7);
    saver->SaveToFile();
    std::string first = RenderToFiles::CaptureFolder() + "/rt_9_5_7.png";
    auto firstBytes = FileSystem::ReadAll(first);
    ASSERT_TRUE(firstBytes.Ok()) << firstBytes.Reason();

    // Moves something in view so the second picture differs. Without this, equal bytes could not
    // tell a new capture from a copy of the old one.
    GameObject::Find("red")->GetTransform()->SetLocalPosition({0, 0, 0});
    saver->SaveToFile();
    EXPECT_EQ(FilesBelowData(), (std::vector<std::string>{"captures/rt_9_5_7.png", "captures/rt_9_5_7_2.png"}));
    // The first file must be untouched, byte for byte; the second capture goes to the name ending
    // in _2.
    EXPECT_EQ(*FileSystem::ReadAll(first), *firstBytes);
    for (const std::string& name : {first, RenderToFiles::CaptureFolder() + "/rt_9_5_7_2.png"}) {
        auto image = Bitmap::LoadFile(name);
        ASSERT_TRUE(image.Ok()) << image.Reason();
        // A capture is five times the screen in each direction.
        EXPECT_EQ(image->Width(), kWidth * 5);
        EXPECT_EQ(image->Height(), kHeight * 5);
    }
    EXPECT_NE(*FileSystem::ReadAll(RenderToFiles::CaptureFolder() + "/rt_9_5_7_2.png"), *firstBytes);
    // The fragment rt_9_5_7 is also part of rt_9_5_7_2, so both messages match.
    EXPECT_EQ(log_.Count(LogLevel::Info, {"Saved a capture", "rt_9_5_7"}), 2);
    EXPECT_EQ(saver->rt, nullptr);
}

// Each case builds a fresh scene, notes what is alive, sets up one obstacle, captures once, and
// then compares the log, the folder and the live counts with what was there before.
TEST_F(RenderToFilesTest, EachOutcomeIsLoggedOnceAndLeavesNothingBehind) {
    enum class Kind { File, Texture };
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(CaptureTest&)> arrange;
        // Null stands for success; otherwise a fragment the single warning has to contain.
        const char* warning;  // none: a success
        std::vector<std::string> files;
    };
    auto none = [](CaptureTest&) {};
    // At five times the screen, a file capture would need 20000 pixels a side.
    auto huge = [](CaptureTest&) { Application::SetScreenSize(4000, 4000); };
    // Returns a function that arms the failure later. The step is captured by value because the
    // call that made it has ended by then.
    auto fail = [](WriteStep step) { return [step](CaptureTest&) { FileSystem::InjectWriteFailure(step); }; };
    // A plain file sits where the folder should go, so the folder cannot be created. The file
    // itself stays, which is why that case expects "captures" in the listing.
    auto folderIsAFile = [](CaptureTest&) { std::ofstream(RenderToFiles::CaptureFolder()) << "in the way"; };
    const std::vector<Case> cases = {
        {"file saved", Kind::File, none, nullptr, {"captures/rt_9_5_7.png"}},
        {"file larger than a target may be", Kind::File, huge, "larger than", {}},
        {"captures folder cannot be made", Kind::File, folderIsAFile, "cannot create folder", {"captures"}},
        {"file cannot be created", Kind::File, fail(WriteStep::Open), "rt_9_5_7.png", {}},
        {"disk full", Kind::File, fail(WriteStep::Write), "rt_9_5_7.png", {}},
        {"file cannot be moved into place", Kind::File, fail(WriteStep::Rename), "rt_9_5_7.png", {}},
        {"texture made and let go", Kind::Texture, none, nullptr, {}},
        {"texture larger than a target may be", Kind::Texture, huge, "larger than", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers of the previous case go first: its objects, its files (or the plain file in
        // the folder's place), any armed write failure and its log lines. Otherwise they would
        // count against this one.
        World::Reset();
        std::filesystem::remove_all(RenderToFiles::CaptureFolder());
        FileSystem::ClearInjectedFailures();
        log_.Clear();
        PinLocal(9, 5, 7);
        BuildScene(MakeMainCamera());
        auto* files = GameObject::Create("saver")->AddComponent<RenderToFiles>();
        auto* texture = GameObject::Create("texture saver")->AddComponent<RenderToTexture>();
        Step();
        // Counted after a frame has run, so that what the scene itself allocates is in the
        // baseline and a difference below comes from the capture.
        size_t textures = Texture::LiveCount(), targets = RenderTexture::TargetCount();

        // Arranged after the ordinary frame, so the obstacle meets the capture alone.
        c.arrange(*this);
        if (c.kind == Kind::File) files->SaveToFile();
        else texture->SaveToTexture(1, 2);
        // Put back at once, since the next case builds its scene at the usual size.
        Application::SetScreenSize(kWidth, kHeight);

        if (c.warning) {
            // One warning in total and one that matches: together they show that the matching line
            // is the sole warning.
            EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
            EXPECT_EQ(log_.Count(LogLevel::Warning, {"Could not", c.warning}), 1);
        } else {
            EXPECT_EQ(log_.Count(LogLevel::Warning), 0);
        }
        EXPECT_EQ(log_.Errors(), 0);
        // For a failed write this also rules out a partial or temporary file.
        EXPECT_EQ(FilesBelowData(), c.files);
        // The object standing in during a capture must be gone on failure as well as on success.
        EXPECT_EQ(GameObject::Find(CameraCapture::kStandInName), nullptr);
        EXPECT_EQ(files->rt, nullptr);
        EXPECT_EQ(texture->rt, nullptr);
        EXPECT_EQ(texture->m_renderResult, nullptr);
        EXPECT_EQ(Texture::LiveCount(), textures);
        EXPECT_EQ(RenderTexture::TargetCount(), targets);
    }
}

}  // namespace

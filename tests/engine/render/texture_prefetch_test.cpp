// Textures prefetched on the decode threads: the pixels are those of a
// decode on the spot, applied only when the main thread needs them, never
// decoded twice, safe to drop at any point of the job, let go when never
// drawn, and a process that exits with decodes under way or queued ends
// cleanly. Only large pictures (512 x 512 and up) are decoded ahead.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <latch>
#include <thread>

#include "engine/app/backend.h"
#include "engine/assets/bitmap.h"
#include "engine/render/decode_queue.h"
#include "engine/render/texture.h"
#include "render_fixture.h"
#include "support/log_capture.h"

using namespace engine;

namespace rendertest {
namespace {

using Pixels = std::vector<uint8_t>;
// Sits right on the threshold: 512 x 512 is decoded ahead, while the "small" case further down,
// one row shorter at 512 x 511, is not.
constexpr int kLarge = 512;

// Holds every shared decode thread on a job of its own until it ends, so
// what is prefetched meanwhile stays queued.
class HeldQueue {
public:
    // One count per decode thread. Each job blocks once it has counted down, so no thread can take
    // two of them: with four threads, four counts mean that all four are busy.
    HeldQueue() : started_(DecodeQueue::Shared().Threads()) {
        for (int i = 0; i < DecodeQueue::Shared().Threads(); ++i) {
            // The job uses this object's latches from a decode thread, so the holder must outlive
            // it; Release() sees to that by waiting for the queue to empty.
            jobs_.push_back(std::make_shared<DecodeJob>([this]() -> Result<Pixels> {
                started_.count_down();
                open_.wait();
                return Pixels{};
            }));
            EXPECT_TRUE(DecodeQueue::Shared().Submit(jobs_.back()));
        }
        started_.wait();
    }
    // Lets the threads go even when a failed ASSERT leaves the test early.
    ~HeldQueue() { Release(); }
    void Release() {
        // A test may call Release() itself and the destructor calls it again; counting a latch
        // below zero is undefined, so only the first call gets through.
        if (released_) return;
        released_ = true;
        open_.count_down();
        // Also runs whatever was queued behind the held jobs, so a test can check its decode count
        // as soon as this returns.
        DecodeQueue::Shared().WaitIdle();
    }

private:
    std::latch started_;
    std::latch open_{1};
    bool released_ = false;
    std::vector<std::shared_ptr<DecodeJob>> jobs_;
};

class TexturePrefetchTest : public RenderTest {
protected:
    void TearDown() override {
        Open();  // no decode is left waiting on a failed test
        // The sources made by Counting() use this fixture's counter and latches, so no job may
        // still be running when the fixture is destroyed.
        DecodeQueue::Shared().WaitIdle();
        RenderTest::TearDown();
    }
    // `w` x `h` pixels of one colour; counts its calls, and with `held`
    // says when it starts and waits for Open().
    Texture::Source Counting(int w, int h, bool held = false, Color32 c = {10, 20, 30, 255}) {
        // Runs on a decode thread or, when a queued job is taken back, on the main thread. Size
        // and colour are copied in; the fixture itself is shared.
        return [this, w, h, c, held]() -> Result<Pixels> {
            // Counted before any waiting, so a decode that is still held already shows in the
            // count.
            ++decodes_;
            if (held) {
                // The latch starts at one, so a test can have a single held decode; a second would
                // count it below zero.
                started_.count_down();
                open_.wait();
            }
            Pixels px(size_t(w) * size_t(h) * 4);
            for (size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
            return px;
        };
    }
    std::shared_ptr<Texture> Large(bool held = false) {
        return Texture::FromSource(kLarge, kLarge, Counting(kLarge, kLarge, held), "large");
    }
    void Open() {
        // Both the test and TearDown() call this, one of them possibly after another thread did;
        // the exchange lets exactly one call count the latch down.
        if (!opened_.exchange(true)) open_.count_down();
    }
    SDL_Renderer* Renderer() { return Backend::Current()->Renderer(); }

    std::atomic<int> decodes_{0};
    std::latch started_{1};
    std::latch open_{1};
    std::atomic<bool> opened_{false};
};

std::shared_ptr<const Pixels> Png(const Bitmap& picture) {
    auto png = picture.EncodePng();
    EXPECT_TRUE(png.Ok());
    return std::make_shared<const Pixels>(png->begin(), png->end());
}

TEST_F(TexturePrefetchTest, PrefetchedPixelsAreThoseOfADecodeOnTheSpotAppliedOnlyWhenNeeded) {
    Bitmap opaque(kLarge, kLarge), seeThrough(kLarge, kLarge);
    // Red follows x and green follows y, each wrapping at 256 (x = 300 stores 44), so rows or
    // columns misplaced by one of the two paths would show.
    for (int y = 0; y < kLarge; ++y)
        for (int x = 0; x < kLarge; ++x) opaque.SetPixel(x, y, {uint8_t(x), uint8_t(y), 200, 255});
    seeThrough.SetPixel(1, 2, {9, 8, 7, 128});
    for (const Bitmap* picture : {&opaque, &seeThrough}) {
        SCOPED_TRACE(picture == &opaque ? "opaque" : "see-through");
        auto bytes = Png(*picture);
        auto onTheSpot = *Texture::FromEncoded(bytes, "on the spot");
        auto prefetched = *Texture::FromEncoded(bytes, "prefetched");
        const uint64_t before = prefetched->ContentVersion();
        prefetched->Prefetch();
        DecodeQueue::Shared().WaitIdle();
        // Decoded, but nothing of the texture changed behind the frame's back.
        EXPECT_EQ(prefetched->ContentVersion(), before);
        EXPECT_FALSE(prefetched->HoldsPixels());
        // False even for the opaque picture: what the decode found out is not taken over before
        // the pixels are needed.
        EXPECT_FALSE(prefetched->IsOpaque());

        // This read is what applies the prefetched pixels, so it has to come before the opacity
        // and version checks.
        EXPECT_EQ(prefetched->Pixels(), onTheSpot->Pixels());
        EXPECT_EQ(prefetched->IsOpaque(), onTheSpot->IsOpaque());
        EXPECT_NE(prefetched->ContentVersion(), before);
    }
}

TEST_F(TexturePrefetchTest, ADrawWhileTheDecodeRunsWaitsForItAndDecodesOnce) {
    auto texture = Large(true);
    texture->Prefetch();
    texture->Prefetch();  // one job is under way already
    // Makes sure the decode is running and not merely queued; a queued one would be taken back by
    // the draw, which is the path of the next test.
    started_.wait();
    // Upload() blocks this thread until the decode ends, so the latch must be opened from another
    // one. The pause gives Upload() time to reach its wait.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Open();
    });
    ASSERT_NE(texture->Upload(Renderer()), nullptr);
    opener.join();
    EXPECT_EQ(decodes_, 1);
    EXPECT_TRUE(texture->IsOpaque());
    EXPECT_FALSE(texture->HoldsPixels()) << "uploaded pixels go as after any decode";
    // A second job left in the queue would run by now and raise the count to 2.
    DecodeQueue::Shared().WaitIdle();
    EXPECT_EQ(decodes_, 1);
}

TEST_F(TexturePrefetchTest, AReadBeforeTheDecodeStartsTakesItBackAndDecodesOnce) {
    HeldQueue held;
    auto texture = Large();
    texture->Prefetch();
    // With every decode thread held, the pixels can only come from a decode on this thread. The
    // colour {10, 20, 30, 255} reads 0a 14 1e ff in hex.
    EXPECT_EQ(Hex(texture->GetPixel(1, 1)), "0a141eff");
    EXPECT_EQ(decodes_, 1);
    // Drains the queue: had the job not been taken back, it would run here and decode a second
    // time.
    held.Release();
    EXPECT_EQ(decodes_, 1);
}

TEST_F(TexturePrefetchTest, ATextureDroppedWithItsDecodeQueuedOrRunningLeavesNothing) {
    // Compared with a starting count, not with zero, so textures that live elsewhere do not
    // matter.
    const size_t live = Texture::LiveCount();
    {
        HeldQueue held;
        auto queued = Large();
        queued->Prefetch();
        // Drops the test's only reference while the job is still queued; the unchanged live count
        // shows that the job does not keep the texture alive.
        queued.reset();
        EXPECT_EQ(Texture::LiveCount(), live);
        held.Release();
        EXPECT_EQ(decodes_, 0) << "a job whose texture is gone is skipped";
    }
    auto running = Large(true);
    running->Prefetch();
    started_.wait();
    // The source is blocked at this point, so the texture goes in the middle of its decode and the
    // result arrives with nobody to take it.
    running.reset();
    EXPECT_EQ(Texture::LiveCount(), live);
    Open();
    DecodeQueue::Shared().WaitIdle();
    // Just the running decode counts, as the queued one never started.
    EXPECT_EQ(decodes_, 1);
}

TEST_F(TexturePrefetchTest, ASourceThatFailsLeavesItsBlankPixelWhenDrawnWithItsLine) {
    struct Case {
        const char* name;
        Texture::Source source;
        const char* line;
    };
    const Case cases[] = {
        {"fails", [] { return Result<Pixels>(Fail("cut short")); }, "cut short"},
        {"short", [] { return Result<Pixels>(Pixels(12, 255)); }, "it gave 12 bytes for 512 x 512 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so one case's warnings cannot satisfy the next one's
        // checks.
        testsupport::LogCapture log;
        auto texture = Texture::FromSource(kLarge, kLarge, c.source, c.name);
        texture->Prefetch();
        DecodeQueue::Shared().WaitIdle();
        EXPECT_EQ(log.Count(LogLevel::Warning, "could not be decoded"), 0) << "not before the draw";
        // The failed result is already there, yet the texture keeps its announced size until the
        // draw applies it and turns it into 1 x 1.
        EXPECT_EQ(texture->Width(), kLarge);

        EXPECT_NE(texture->Upload(Renderer()), nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Warning, std::string("Texture \"") + c.name + "\" could not be decoded"));
        EXPECT_TRUE(log.Has(LogLevel::Warning, c.line));
        EXPECT_EQ(texture->Width(), 1);
        EXPECT_EQ(Hex(texture->GetPixel(0, 0)), "00000000");
    }
}

TEST_F(TexturePrefetchTest, NothingIsDecodedAheadForASmallPictureOrOneThatHasItsPixels) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Texture>()> make;
    };
    const Case cases[] = {
        {"small", [this] { return Texture::FromSource(kLarge, kLarge - 1, Counting(kLarge, kLarge - 1)); }},
        {"made from pixels", [] { return Texture::FromPixels(kLarge, kLarge, Pixels(kLarge * kLarge * 4, 255)); }},
        {"pixels read",
         [this] {
             auto t = Large();
             (void)t->Pixels();
             return t;
         }},
        {"uploaded",
         [this] {
             auto t = Large();
             // The pixels are let go after the upload, but the renderer's copy serves further
             // draws, so there is nothing to fetch ahead.
             t->Upload(Renderer());
             return t;
         }},
        {"pixels set by hand",
         [this] {
             auto t = Large();
             // Pixels set by hand take the source's place, so it must not be called any more.
             t->SetPixels(1, 1, {1, 2, 3, 4});
             return t;
         }},
        {"failed before",
         [] {
             auto t = Texture::FromSource(kLarge, kLarge, [] { return Result<Pixels>(Fail("broken")); });
             (void)t->Pixels();
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = c.make();
        // Some cases have decoded once while being made, so the check is for no further decode,
        // not for zero.
        const int before = decodes_;
        texture->Prefetch();
        DecodeQueue::Shared().WaitIdle();
        EXPECT_EQ(decodes_, before);
    }
}

TEST_F(TexturePrefetchTest, PixelsDecodedAheadForADrawThatNeverComesGo) {
    auto texture = Large();
    texture->Prefetch();
    DecodeQueue::Shared().WaitIdle();
    // The limit lies between the two loops: after 660 frames the waiting pixels are gone and the
    // draw decodes again (1, then 2), after 300 they still serve it (3 in all, not 4).
    for (int frame = 0; frame < 660; ++frame) Texture::EndFrame();
    texture->Upload(Renderer());
    EXPECT_EQ(decodes_, 2) << "decoded again for the draw";

    // Within the time they are kept.
    auto soon = Large();
    soon->Prefetch();
    DecodeQueue::Shared().WaitIdle();
    for (int frame = 0; frame < 300; ++frame) Texture::EndFrame();
    soon->Upload(Renderer());
    EXPECT_EQ(decodes_, 3);
}

// Decodes under way and queued when the process exits, with textures that
// go before the decode threads are joined and after.
TEST(TexturePrefetchExit, ExitingWithDecodesUnderWayEndsCleanly) {
    // This style runs the test program anew for the child. A plain fork would copy only the
    // calling thread, leaving a queue without its decode threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto slow = [] {
        // Long enough for the exit below to come while decodes are still running or waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return Result<Pixels>(Pixels(kLarge * kLarge * 4, 255));
    };
    auto exitNow = [&slow] {
        // Statics are destroyed in reverse order of construction. This one is built before its
        // Prefetch() call and so goes last, while goesBefore, built after that call, goes first;
        // swapping these steps would lose one of the two cases.
        static std::shared_ptr<Texture> goesAfter = Texture::FromSource(kLarge, kLarge, slow, "after");
        goesAfter->Prefetch();
        static std::shared_ptr<Texture> goesBefore[] = {Texture::FromSource(kLarge, kLarge, slow, "before"),
                                                        Texture::FromSource(kLarge, kLarge, slow, "before")};
        for (auto& t : goesBefore) t->Prefetch();
        // Unlike an abrupt end, std::exit destroys the statics, which is the part under test.
        std::exit(0);
    };
    EXPECT_EXIT(exitNow(),
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rendertest

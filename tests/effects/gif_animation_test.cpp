// GifAnimation: one list played as a flip-book on scaled frame time, in an
// endless loop, a number of passes or a span of seconds; its auto play at
// start; play calls ignored while playing or refused without a list.

#include <cmath>
#include <functional>

#include "effects/gif_animation.h"
#include "gif_fixture.h"

using engine::LogLevel;
using veltra::GifAnimation;
using veltra::GifPlayMode;

namespace effectstest {
namespace {

// Every play call, one of each mode.
using PlayCall = std::function<bool(GifAnimation&)>;
const PlayCall kPlayCalls[] = {
    [](GifAnimation& g) { return g.PlayAnimation(true); },
    [](GifAnimation& g) { return g.PlayAnimation(false); },
    [](GifAnimation& g) { return g.PlayAnimationByLoopTime(5); },
    [](GifAnimation& g) { return g.PlayAnimationByTimes(3.0f); },
};

class GifAnimationTest : public GifTest {
protected:
    void SetUp() override {
        GifTest::SetUp();
        gif_ = go_->AddComponent<GifAnimation>();
        gif_->m_gifAnimation = image_;
        gif_->m_sprites = Frames("f", 3);
        gif_->m_autoPlay = false;
        Step(1, 0);  // the start, with nothing to play
    }
    GifAnimation* gif_ = nullptr;
};

// Frame rates of the display against the animation's own rate: the surplus
// over an interval is dropped, so a rate that does not divide the display's
// loses changes (45 fps: every 5th frame, 9 a second).
TEST_F(GifAnimationTest, LoopChangesAtItsOwnRateWhateverTheDisplays) {
    struct Case {
        int fps, rate, framesPerChange, changesPerSecond;
    } cases[] = {
        {30, 10, 3, 10}, {120, 10, 12, 10}, {60, 10, 6, 10}, {45, 10, 5, 9}, {120, 20, 6, 20}, {30, 4, 8, 3},
    };
    for (const Case& c : cases) {
        gif_->StopAnimation();
        gif_->m_frame = c.rate;
        ASSERT_TRUE(gif_->PlayAnimation(true));
        const std::vector<Change> changes = Changes(c.fps, c.fps);
        ASSERT_EQ(int(changes.size()), c.changesPerSecond) << c.fps << " fps at " << c.rate;
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].frame, int(i + 1) * c.framesPerChange) << c.fps << " fps, change " << i;
            // Frame 1 first (the picture already on stands for frame 0), then on round.
            EXPECT_EQ(changes[i].shown, "f" + std::to_string((i + 1) % 3)) << c.fps << " fps, change " << i;
        }
        EXPECT_TRUE(gif_->m_isPlaying);
    }
}

TEST_F(GifAnimationTest, CountedPlayStopsOnFrameZeroAfterItsPasses) {
    struct Case {
        int fps;
        bool viaPlayOnce;  // PlayAnimation(false) is one pass
        int times;
        std::vector<Change> expected;
    } cases[] = {
        {30, true, 1, {{3, "f1"}, {6, "f2"}, {9, "f0"}}},
        {120, true, 1, {{12, "f1"}, {24, "f2"}, {36, "f0"}}},
        {30, false, 2, {{3, "f1"}, {6, "f2"}, {9, "f0"}, {12, "f1"}, {15, "f2"}, {18, "f0"}}},
        // A limit of 0 or less ends at the first change.
        {120, false, 0, {{12, "f0"}}},
        {30, false, -3, {{3, "f0"}}},
    };
    for (const Case& c : cases) {
        image_->SetSprite(gif_->m_sprites->back());  // any picture other than frame 0
        ASSERT_TRUE(c.viaPlayOnce ? gif_->PlayAnimation(false) : gif_->PlayAnimationByLoopTime(c.times));
        EXPECT_EQ(gif_->m_playMode, GifPlayMode::UART_BY_LOOP_TIME);
        const int frames = c.expected.back().frame;
        std::vector<Change> changes = Changes(frames - 1, c.fps);
        EXPECT_TRUE(gif_->m_isPlaying) << "still playing one frame before the end";
        for (const Change& more : Changes(c.fps, c.fps)) changes.push_back({more.frame + frames - 1, more.shown});
        EXPECT_EQ(changes, c.expected) << c.fps << " fps, " << c.times << " passes";
        EXPECT_FALSE(gif_->m_isPlaying);
        EXPECT_EQ(gif_->m_loopTimes, 0);
        EXPECT_EQ(gif_->m_loopCount, 0);
    }
}

// The span is tested only when a change is due: the animation ends at the
// first change at or after it.
TEST_F(GifAnimationTest, TimedPlayEndsAtTheFirstChangeAfterItsSpan) {
    struct Case {
        int fps;
        float seconds;
        std::vector<Change> expected;
    } cases[] = {
        {30, 0.25f, {{3, "f1"}, {6, "f2"}, {9, "f0"}}},
        {120, 0.25f, {{12, "f1"}, {24, "f2"}, {36, "f0"}}},
        {30, 0.45f, {{3, "f1"}, {6, "f2"}, {9, "f0"}, {12, "f1"}, {15, "f0"}}},
        {120, 0.0f, {{12, "f0"}}},
    };
    for (const Case& c : cases) {
        image_->SetSprite(gif_->m_sprites->back());
        ASSERT_TRUE(gif_->PlayAnimationByTimes(c.seconds));
        EXPECT_EQ(gif_->m_playMode, GifPlayMode::UART_BY_TIMES);
        EXPECT_EQ(Changes(2 * c.fps, c.fps), c.expected) << c.fps << " fps, " << c.seconds << " s";
        EXPECT_FALSE(gif_->m_isPlaying);
        EXPECT_EQ(Shown(), "f0");
        EXPECT_EQ(gif_->m_playTime, 0);
        EXPECT_EQ(gif_->m_playDuration, 0);
    }
}

TEST_F(GifAnimationTest, FrameRateZeroPlaysWithoutEverChanging) {
    gif_->m_frame = 0;
    ASSERT_TRUE(gif_->PlayAnimation(true));
    EXPECT_TRUE(std::isinf(gif_->m_frameInterval));
    EXPECT_EQ(Changes(600, 60), std::vector<Change>{});
    EXPECT_TRUE(gif_->m_isPlaying);
}

TEST_F(GifAnimationTest, TimeScaleZeroHoldsThePictureAndTheTimers) {
    ASSERT_TRUE(gif_->PlayAnimationByTimes(1.0f));
    Step(4, 1.0f / 60);
    const float timer = gif_->m_frameTimer;
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(Changes(300, 60), std::vector<Change>{});
    EXPECT_EQ(gif_->m_frameTimer, timer);
    EXPECT_EQ(gif_->m_playTime, timer);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Changes(2, 60), (std::vector<Change>{{2, "f1"}})) << "goes on where it stood";
}

// Whatever the mode of the play under way and of the second call.
TEST_F(GifAnimationTest, ASecondPlayCallWhilePlayingChangesNothingUntilStopped) {
    for (const PlayCall& first : kPlayCalls) {
        for (const PlayCall& second : kPlayCalls) {
            gif_->StopAnimation();
            ASSERT_TRUE(first(*gif_));
            Step(7, 1.0f / 60);  // one change in, part way to the next
            const GifPlayMode mode = gif_->m_playMode;
            const int loopTimes = gif_->m_loopTimes;
            const float duration = gif_->m_playDuration, timer = gif_->m_frameTimer;
            EXPECT_FALSE(second(*gif_));
            EXPECT_EQ(gif_->m_playMode, mode);
            EXPECT_EQ(gif_->m_loopTimes, loopTimes);
            EXPECT_EQ(gif_->m_playDuration, duration);
            EXPECT_EQ(gif_->m_frameIndex, 1);
            EXPECT_EQ(gif_->m_frameTimer, timer);
            gif_->StopAnimation();
            EXPECT_TRUE(second(*gif_)) << "accepted once stopped";
        }
    }
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(GifAnimationTest, StopShowsTheFirstFrameAndClearsThePlay) {
    gif_->m_frame = 20;
    ASSERT_TRUE(gif_->PlayAnimationByTimes(5.0f));
    Step(8, 1.0f / 60);
    ASSERT_EQ(Shown(), "f2");
    gif_->StopAnimation();
    EXPECT_EQ(Shown(), "f0");
    EXPECT_FALSE(gif_->m_isPlaying);
    EXPECT_EQ(gif_->m_frameIndex, 0);
    EXPECT_EQ(gif_->m_frameTimer, 0);
    EXPECT_EQ(gif_->m_playTime, 0);
    EXPECT_EQ(gif_->m_playDuration, 0);
    EXPECT_EQ(gif_->m_loopTimes, 0);
    EXPECT_EQ(gif_->m_playMode, GifPlayMode::UART_BY_TIMES) << "the mode is kept";
    EXPECT_EQ(Changes(60, 60), std::vector<Change>{});
}

TEST_F(GifAnimationTest, PlayCallsWithoutAListAreRefusedBeforeAnyChange) {
    for (veltra::SpriteListPtr list : {veltra::SpriteListPtr{}, std::make_shared<veltra::SpriteList>()}) {
        for (const PlayCall& call : kPlayCalls) {
            gif_->m_sprites = list;
            gif_->m_loopTimes = 7;
            gif_->m_frameIndex = 2;
            gif_->m_playMode = GifPlayMode::UART_UNKNOWN;
            log_.Clear();
            EXPECT_FALSE(call(*gif_));
            EXPECT_EQ(log_.Count(LogLevel::Error, {"no sprite list", "flipbook"}), 1);
            EXPECT_FALSE(gif_->m_isPlaying);
            EXPECT_EQ(gif_->m_frameInterval, 0);
            EXPECT_EQ(gif_->m_loopTimes, 7);
            EXPECT_EQ(gif_->m_frameIndex, 2);
            EXPECT_EQ(gif_->m_playMode, GifPlayMode::UART_UNKNOWN);
            EXPECT_EQ(Shown(), "before");
        }
    }
}

// The users' set-up: auto play with -1 passes loops; a positive count plays
// that many passes; without auto play nothing starts.
class GifAutoPlayTest : public GifTest {};

TEST_F(GifAutoPlayTest, TheStartPlaysByTheSettingsItFinds) {
    struct Case {
        bool autoPlay;
        int loopTimes;
        bool playingAfterTwoSeconds;
        GifPlayMode mode;
    } cases[] = {
        {true, -1, true, GifPlayMode::UART_LOOP},
        {true, 0, true, GifPlayMode::UART_LOOP},
        {true, 2, false, GifPlayMode::UART_BY_LOOP_TIME},
        {false, -1, false, GifPlayMode::UART_LOOP},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::CreateUIObject("auto");
        auto* image = go->AddComponent<engine::Image>();
        auto* gif = go->AddComponent<GifAnimation>();
        gif->m_gifAnimation = image;
        gif->m_sprites = Frames("a", 4);
        gif->m_autoPlay = c.autoPlay;
        gif->m_loopTimes = c.loopTimes;
        int changes = 0;
        std::shared_ptr<engine::Sprite> last = image->GetSprite();
        for (int i = 0; i < 120; ++i) {
            Step(1, 1.0f / 60);
            if (image->GetSprite() != last) ++changes;
            last = image->GetSprite();
        }
        EXPECT_EQ(gif->m_isPlaying, c.playingAfterTwoSeconds) << c.loopTimes;
        EXPECT_EQ(gif->m_playMode, c.mode) << c.loopTimes;
        // Two passes of four are eight changes; the loop makes twenty.
        EXPECT_EQ(changes, !c.autoPlay ? 0 : c.loopTimes == 2 ? 8 : 20) << c.loopTimes;
        engine::GameObject::DestroyImmediate(go);
    }
}

TEST_F(GifAutoPlayTest, UpdatePlayRestartsEvenWhilePlaying) {
    auto* gif = go_->AddComponent<GifAnimation>();
    gif->m_gifAnimation = image_;
    gif->m_sprites = Frames("f", 3);
    Step(1, 1.0f / 60);
    ASSERT_EQ(gif->m_playMode, GifPlayMode::UART_LOOP);
    Step(7, 1.0f / 60);
    ASSERT_EQ(gif->m_frameIndex, 1);
    gif->m_loopTimes = 1;
    gif->UpdatePlay();
    EXPECT_TRUE(gif->m_isPlaying);
    EXPECT_EQ(gif->m_playMode, GifPlayMode::UART_BY_LOOP_TIME);
    EXPECT_EQ(gif->m_frameIndex, 0);
    EXPECT_EQ(gif->m_frameTimer, 2.0f / 60) << "the timer keeps what it gathered";
}

// A frame the archive could not give shows no picture for its turn.
TEST_F(GifAnimationTest, AnEmptyFrameDrawsNothingForItsTurn) {
    (*gif_->m_sprites)[1] = nullptr;
    ASSERT_TRUE(gif_->PlayAnimation(true));
    Step(6, 1.0f / 60);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(image_->Enabled());
    Step(6, 1.0f / 60);
    EXPECT_EQ(Shown(), "f2");
    EXPECT_TRUE(image_->Enabled());
}

}  // namespace
}  // namespace effectstest

// GifAnimation8Dir: a list per direction, turns taken at the next frame
// change, the turn counted as a pass in the counted mode, and play calls
// refused for a direction without a list.

#include <functional>

#include "effects/gif_animation_8dir.h"
#include "gif_fixture.h"

using engine::LogLevel;
using veltra::GifAnimation8Dir;
using veltra::GifDirection;
using veltra::GifPlayMode;

namespace effectstest {
namespace {

class GifAnimation8DirTest : public GifTest {
protected:
    void SetUp() override {
        GifTest::SetUp();
        gif_ = go_->AddComponent<GifAnimation8Dir>();
        gif_->m_animationImage = image_;
        // Only the four straight directions get lists. The diagonal ones stay without, and the
        // tests of refused plays and of the held picture rely on that.
        gif_->m_upSprite = Frames("up", 3);
        gif_->m_downSprite = Frames("down", 3);
        gif_->m_leftSprite = Frames("left", 3);
        gif_->m_rightSprite = Frames("right", 3);
        // A frame of zero length lets the component start before a test acts, with no time added
        // to its frame timer.
        Step(1, 0);
    }
    GifAnimation8Dir* gif_ = nullptr;
};

TEST_F(GifAnimation8DirTest, EachDirectionHasItsOwnListAndOthersNone) {
    GifAnimation8Dir g;
    // The order follows the direction values: entry 0 is direction 1, up, and entry 7 is direction
    // 8. Reordering the entries breaks the check against dir - 1.
    veltra::SpriteListPtr* lists[] = {&g.m_upSprite,       &g.m_downSprite,    &g.m_leftSprite,
                                            &g.m_rightSprite,    &g.m_leftUpSprite,  &g.m_rightUpSprite,
                                            &g.m_leftDownSprite, &g.m_rightDownSprite};
    for (int i = 0; i < 8; ++i) *lists[i] = Frames("d", i + 1);
    for (int dir = 1; dir <= 8; ++dir)
        EXPECT_EQ(g.GetImagesByDirection(GifDirection(dir)), lists[dir - 1]->get()) << dir;
    for (int dir : {0, 9, -1, 100}) EXPECT_EQ(g.GetImagesByDirection(GifDirection(dir)), nullptr) << dir;
}

TEST_F(GifAnimation8DirTest, StartsOnlyWhenToldAndPlaysTheDirectionAsked) {
    Step(30, 1.0f / 60);
    EXPECT_FALSE(gif_->m_isPlaying);
    EXPECT_EQ(gif_->m_playMode, GifPlayMode::UART_UNKNOWN);
    for (int fps : {30, 120}) {
        // The second round needs the stop, since a play call is refused while the first play still
        // runs.
        gif_->StopAnimation();
        ASSERT_TRUE(gif_->PlayAnimation(GifDirection::UD_LEFT, true));
        EXPECT_EQ(gif_->m_curDirection, GifDirection::UD_LEFT);
        // Ten changes a second: every 3rd frame at 30 fps, every 12th at 120. The first change
        // shows left1 because left0 counts as already on, and the third wraps round to left0.
        const int every = fps / 10;
        EXPECT_EQ(Changes(3 * every, fps), (std::vector<Change>{{every, "left1"}, {2 * every, "left2"}, {3 * every, "left0"}}))
            << fps;
    }
}

TEST_F(GifAnimation8DirTest, PlayCallsForADirectionWithoutAListAreRefused) {
    using Call = std::function<bool(GifAnimation8Dir&, GifDirection)>;
    const Call calls[] = {
        [](GifAnimation8Dir& g, GifDirection d) { return g.PlayAnimation(d, true); },
        [](GifAnimation8Dir& g, GifDirection d) { return g.PlayAnimation(d, false); },
        [](GifAnimation8Dir& g, GifDirection d) { return g.PlayAnimationByLoopTime(d, 2); },
        [](GifAnimation8Dir& g, GifDirection d) { return g.PlayAnimationByTimes(d, 1.0f); },
    };
    // No direction, a named one whose list was left unset, and a value beyond the eight directions
    // all meet the same refusal.
    for (GifDirection dir : {GifDirection::UD_UNKNOWN, GifDirection::UD_LEFT_UP, GifDirection(12)}) {
        for (const Call& call : calls) {
            log_.Clear();
            EXPECT_FALSE(call(*gif_, dir));
            EXPECT_EQ(log_.Count(LogLevel::Error, {"no sprite list", "flipbook"}), 1);
            EXPECT_FALSE(gif_->m_isPlaying);
            // The refusal comes before any state is written, so direction, mode and interval still
            // hold their starting values. One component can therefore serve all the rounds.
            EXPECT_EQ(gif_->m_curDirection, GifDirection::UD_UNKNOWN);
            EXPECT_EQ(gif_->m_playMode, GifPlayMode::UART_UNKNOWN);
            EXPECT_EQ(gif_->m_frameInterval, 0);
        }
    }
}

TEST_F(GifAnimation8DirTest, TheLastRequestWithinAnIntervalIsTheTurnTaken) {
    ASSERT_TRUE(gif_->PlayAnimation(GifDirection::UD_UP, true));
    // Half of the 6-frame interval, so the turn falls due 3 frames after the requests.
    Step(3, 1.0f / 60);
    gif_->ChangeDirection(GifDirection::UD_LEFT);
    gif_->ChangeDirection(GifDirection::UD_RIGHT);
    // Compared with the direction on show, not the pending one: no effect.
    gif_->ChangeDirection(GifDirection::UD_UP);
    gif_->ChangeDirection(GifDirection::UD_UNKNOWN);
    EXPECT_EQ(gif_->m_nextDirection, GifDirection::UD_RIGHT);
    // The turn waits for the change already due and then starts at right0, not right1. From there
    // the interval is 6 frames again, giving 9 and 15.
    EXPECT_EQ(Changes(15, 60), (std::vector<Change>{{3, "right0"}, {9, "right1"}, {15, "right2"}}));
    EXPECT_EQ(gif_->m_curDirection, GifDirection::UD_RIGHT);
    EXPECT_EQ(gif_->m_nextDirection, GifDirection::UD_UNKNOWN);
}

TEST_F(GifAnimation8DirTest, ATurnToTheDirectionOnShowOrToNoneIsNoRequest) {
    ASSERT_TRUE(gif_->PlayAnimation(GifDirection::UD_DOWN, true));
    for (GifDirection dir : {GifDirection::UD_DOWN, GifDirection::UD_UNKNOWN}) {
        gif_->ChangeDirection(dir);
        EXPECT_EQ(gif_->m_nextDirection, GifDirection::UD_UNKNOWN);
    }
    // down1 and down2 in their usual places show that neither call restarted the list.
    EXPECT_EQ(Changes(12, 60), (std::vector<Change>{{6, "down1"}, {12, "down2"}}));
}

// The counted mode takes a turn as a completed pass; the loop and timed
// modes go on in the new direction from its frame 0.
TEST_F(GifAnimation8DirTest, ATurnEndsAOnePassPlayButOthersGoOn) {
    struct Case {
        const char* name;
        std::function<bool(GifAnimation8Dir&)> play;
        bool playingAfterTurn;
        std::vector<Change> expected;
    } cases[] = {
        {"counted 1", [](GifAnimation8Dir& g) { return g.PlayAnimationByLoopTime(GifDirection::UD_UP, 1); }, false,
         {{6, "up1"}, {12, "down0"}}},
        {"counted 2", [](GifAnimation8Dir& g) { return g.PlayAnimationByLoopTime(GifDirection::UD_UP, 2); }, true,
         {{6, "up1"}, {12, "down0"}, {18, "down1"}}},
        {"loop", [](GifAnimation8Dir& g) { return g.PlayAnimation(GifDirection::UD_UP, true); }, true,
         {{6, "up1"}, {12, "down0"}, {18, "down1"}}},
        {"timed", [](GifAnimation8Dir& g) { return g.PlayAnimationByTimes(GifDirection::UD_UP, 5.0f); }, true,
         {{6, "up1"}, {12, "down0"}, {18, "down1"}}},
    };
    for (const Case& c : cases) {
        gif_->StopAnimation();
        // A stop keeps the direction and puts its frame 0 on the image, so both are cleared by
        // hand to give each case the same start.
        image_->SetSprite(nullptr);
        gif_->m_curDirection = GifDirection::UD_UNKNOWN;
        ASSERT_TRUE(c.play(*gif_)) << c.name;
        std::vector<Change> changes = Changes(6, 60);
        gif_->ChangeDirection(GifDirection::UD_DOWN);
        // Changes numbers frames from its own call. Adding 6 puts this stretch on the scale of the
        // first: its frame 6 becomes 12, where the turn shows down0.
        for (const Change& more : Changes(12, 60)) changes.push_back({more.frame + 6, more.shown});
        EXPECT_EQ(changes, c.expected) << c.name;
        // A single pass is used up by the turn at frame 12, so that play ends on down0. With two,
        // one is left and down1 follows at 18. The timed play has run only 0.3 of its 5 seconds by
        // then.
        EXPECT_EQ(gif_->m_isPlaying, c.playingAfterTurn) << c.name;
        EXPECT_EQ(gif_->m_curDirection, GifDirection::UD_DOWN) << c.name;
    }
}

TEST_F(GifAnimation8DirTest, StopDropsAPendingTurnButOneAskedWhileStoppedWaits) {
    ASSERT_TRUE(gif_->PlayAnimation(GifDirection::UD_UP, true));
    // Frame 6 put up1 on and the 7th belongs to the next interval, so the stop has a picture and a
    // running timer to reset.
    Step(7, 1.0f / 60);
    gif_->ChangeDirection(GifDirection::UD_LEFT);
    gif_->StopAnimation();
    EXPECT_EQ(Shown(), "up0");
    EXPECT_EQ(gif_->m_nextDirection, GifDirection::UD_UNKNOWN);
    EXPECT_EQ(gif_->m_curDirection, GifDirection::UD_UP) << "the direction is kept";
    EXPECT_EQ(gif_->m_frameTimer, 0);

    // This counts as a request because the direction kept by the stop is up; asking for up here
    // would be none.
    gif_->ChangeDirection(GifDirection::UD_RIGHT);
    EXPECT_EQ(Changes(30, 60), std::vector<Change>{});
    ASSERT_TRUE(gif_->PlayAnimation(GifDirection::UD_UP, true));
    EXPECT_EQ(gif_->m_nextDirection, GifDirection::UD_RIGHT) << "a play call keeps the request";
    // The play is asked for up, yet up1 never appears: the waiting turn is taken at the first
    // change.
    EXPECT_EQ(Changes(12, 60), (std::vector<Change>{{6, "right0"}, {12, "right1"}}));
}

TEST_F(GifAnimation8DirTest, ASecondPlayCallWhilePlayingNeitherTurnsNorRestarts) {
    ASSERT_TRUE(gif_->PlayAnimationByTimes(GifDirection::UD_UP, 5.0f));
    Step(7, 1.0f / 60);
    // Both directions have lists, so it is the running play that refuses these calls. Unlike a
    // missing list, this logs no error.
    EXPECT_FALSE(gif_->PlayAnimation(GifDirection::UD_LEFT, true));
    EXPECT_FALSE(gif_->PlayAnimationByLoopTime(GifDirection::UD_DOWN, 1));
    EXPECT_EQ(gif_->m_curDirection, GifDirection::UD_UP);
    EXPECT_EQ(gif_->m_playMode, GifPlayMode::UART_BY_TIMES);
    EXPECT_EQ(gif_->m_frameIndex, 1);
    EXPECT_EQ(log_.Errors(), 0);
}

}  // namespace
}  // namespace effectstest

namespace effectstest {
namespace {

// A turn to a direction that has no list is taken, but with nothing to
// show the picture stays as it was rather than reading past a list.
TEST_F(GifAnimation8DirTest, ATurnToADirectionWithoutAListHoldsThePicture) {
    ASSERT_TRUE(gif_->PlayAnimation(GifDirection::UD_UP, true));
    Step(6, 1.0f / 60);
    ASSERT_EQ(Shown(), "up1");
    gif_->ChangeDirection(GifDirection::UD_RIGHT_DOWN);
    // Thirty frames cover five due changes, and none of them touches up1.
    EXPECT_EQ(Changes(30, 60), std::vector<Change>{});
    EXPECT_EQ(gif_->m_curDirection, GifDirection::UD_RIGHT_DOWN);
    EXPECT_TRUE(gif_->m_isPlaying);
    gif_->ChangeDirection(GifDirection::UD_LEFT);
    // left0 comes a full 6 frames after the request, so intervals were still being counted off
    // while there was nothing to show. A timer left to pile up would bring it on the first frame.
    EXPECT_EQ(Changes(6, 60), (std::vector<Change>{{6, "left0"}})) << "a turn back to a list plays again";
}

}  // namespace
}  // namespace effectstest

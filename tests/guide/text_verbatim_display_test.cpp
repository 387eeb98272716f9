// The typewriter: one character a frame at most, each after 0.05 s of frame
// time with the overshoot dropped, paused while hidden, whole UTF-8
// characters, and a second start that types the whole message again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/utf8.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "guide/text_verbatim_display.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class TextVerbatimDisplayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        message_ = CreateUIObject("message");
        label_ = message_->AddComponent<Text>();
        typewriter_ = message_->AddComponent<TextVerbatimDisplay>();
        typewriter_->m_textObject = label_;
    }

    void Start(const std::string& text) {
        label_->SetText(text);
        typewriter_->PlayTextAnimation();
    }
    // The frames (counted from 1) on which the label grew, until it stops.
    std::vector<int> GrowthFrames(float dt, int frames) {
        std::vector<int> grew;
        // Read after Start() has emptied the label, so the emptying is not counted as a change.
        // Sizes are in bytes.
        size_t shown = label_->GetText().size();
        for (int frame = 1; frame <= frames; ++frame) {
            Step(1, dt);
            if (label_->GetText().size() != shown) grew.push_back(frame);
            shown = label_->GetText().size();
        }
        return grew;
    }

    GameObject* message_ = nullptr;
    Text* label_ = nullptr;
    TextVerbatimDisplay* typewriter_ = nullptr;
};

TEST_F(TextVerbatimDisplayTest, ACharacterEveryIntervalWithTheOvershootDropped) {
    struct Case {
        float fps;
        int every;  // frames between characters
    };
    // At 30 fps each character waits 0.067 s: the timer restarts at 0 rather
    // than keeping the 0.017 s beyond the interval.
    for (const Case c : {Case{30, 2}, Case{60, 3}, Case{120, 6}}) {
        SCOPED_TRACE(c.fps);
        Start("abcde");
        // Six intervals for five characters: the spare one covers the frame on which the
        // typewriter finds nothing left and clears m_isPlaying. At 30 fps that is 12 frames, with
        // growth on 2, 4, 6, 8 and 10.
        const std::vector<int> grew = GrowthFrames(1.0f / c.fps, 6 * c.every);
        const std::vector<int> expected = {c.every, 2 * c.every, 3 * c.every, 4 * c.every, 5 * c.every};
        EXPECT_EQ(grew, expected);
        EXPECT_EQ(label_->GetText(), "abcde");
        EXPECT_FALSE(typewriter_->m_isPlaying);
        label_->SetText("");
    }
}

TEST_F(TextVerbatimDisplayTest, LongFramesStillAddOneCharacterEach) {
    Start("abc");
    // Half a second spans ten intervals, so a typewriter that caught up would show all of "abc"
    // after this one frame.
    Step(1, 0.5f);
    EXPECT_EQ(label_->GetText(), "a");
    Step(1, 0.5f);
    EXPECT_EQ(label_->GetText(), "ab");
}

TEST_F(TextVerbatimDisplayTest, TwentyCharactersAtSixtyFramesAreCompleteAfterSixtyFrames) {
    const std::string message = "Dovik's home is cold";
    ASSERT_EQ(message.size(), 20u);
    Start(message);
    EXPECT_EQ(label_->GetText(), "") << "the label empties at the start";
    // 19 characters are due by frame 57 and the 20th at frame 60, so 59 is the last frame without
    // it.
    Step(59);
    EXPECT_EQ(label_->GetText(), message.substr(0, 19));
    Step(1);
    EXPECT_EQ(label_->GetText(), message);
    EXPECT_TRUE(typewriter_->m_isPlaying) << "it stops on the frame after the last character";
    Step(1);
    EXPECT_FALSE(typewriter_->m_isPlaying);
}

TEST_F(TextVerbatimDisplayTest, AnEmptyLabelStaysEmptyAndEndsOnTheNextFrame) {
    Start("");
    EXPECT_TRUE(typewriter_->m_isPlaying);
    Step(1);
    EXPECT_FALSE(typewriter_->m_isPlaying);
    EXPECT_EQ(label_->GetText(), "");
}

TEST_F(TextVerbatimDisplayTest, HidingTheMessagePausesAndShowingItGoesOnFromTheSameCharacter) {
    Start("abcdef");
    // Six frames end exactly on an interval, with the timer back at 0, so the three frames after
    // showing the message again are one full wait.
    Step(6);
    ASSERT_EQ(label_->GetText(), "ab");
    message_->SetActive(false);
    Step(60);
    EXPECT_EQ(label_->GetText(), "ab");
    message_->SetActive(true);
    Step(3);
    EXPECT_EQ(label_->GetText(), "abc");
}

TEST_F(TextVerbatimDisplayTest, ASecondStartTypesTheWholeMessageAgain) {
    const std::string message = "Stars mend the room";
    struct Case {
        const char* when;
        int framesBefore;  // into the first reveal
    };
    for (const Case c : {Case{"at once", 0}, Case{"halfway", 30}, Case{"after the end", 90}}) {
        SCOPED_TRACE(c.when);
        Start(message);
        Step(c.framesBefore);
        // The text is not set again here. Halfway, the label holds only 10 of the 19 characters,
        // so the message must come from what the first start kept.
        typewriter_->PlayTextAnimation();
        EXPECT_EQ(label_->GetText(), "");
        Step(3);
        EXPECT_EQ(label_->GetText(), "S") << "from the first character";
        Step(3 * static_cast<int>(message.size()));
        EXPECT_EQ(label_->GetText(), message);
    }
    // A new text set by the caller is typed instead.
    Start("Next");
    Step(12);
    EXPECT_EQ(label_->GetText(), "Next");
}

TEST_F(TextVerbatimDisplayTest, MultiByteCharactersAreTypedWhole) {
    const std::string message = "Brr\xE2\x80\xA6 caf\xC3\xA9 \xE2\x9D\x84\xEF\xB8\x8F";  // "Brr… café ❄️"
    Start(message);
    int steps = 0;
    // Twelve characters need 36 frames and one more to stop; the cap keeps a typewriter that never
    // stops from hanging the test.
    for (int frame = 0; frame < 200 && typewriter_->m_isPlaying; ++frame) {
        const size_t before = label_->GetText().size();
        Step(1);
        if (label_->GetText().size() != before) ++steps;
        EXPECT_TRUE(IsValidUtf8(label_->GetText())) << "frame " << frame << ": " << label_->GetText();
    }
    EXPECT_EQ(label_->GetText(), message);
    // The message has 19 bytes but 12 code points. The snowflake takes two steps, because its
    // variation selector is a code point of its own.
    EXPECT_EQ(steps, 12) << "one step a code point";
}

}  // namespace

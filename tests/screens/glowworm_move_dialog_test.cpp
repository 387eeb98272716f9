// The glowworms' flight on a real grid board: the timeline of two and of
// three glowworms, the word each one lights, the turn towards a target, and
// levels with fewer target words than glowworms.

#include "screens/glowworm_move_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_object.h"
#include "puzzle/puzzle_fixture.h"
#include "scenes/glowworm_flight_builder.h"

namespace {

using puzzletest::GridLevel;
using puzzletest::GridWord;

// Target words: GHIJ, KLMN, ABCDEF for three glowworms (four letters first),
// GHIJ, KLMN for two (no three-letter words, so the shortest longer ones;
// AGHIJK has a coin cell).
const std::vector<GridWord> kBoard = {{"ABCDEF", false, 0, 0}, {"GHIJ", false, 2, 0},  {"AGHIJK", false, 4, 0, {1}},
                                      {"KLMN", false, 6, 0},   {"BCDEFG", false, 8, 0}, {"CDEFGH", true, 0, 8}};

// Plays the flight on a started 9 by 9 level and reads it back through helpers that take glowworm
// numbers from 1. Play must come first, since flight_ is null until then, and it is followed by
// RunTo calls with rising times.
class GlowwormFlight : public puzzletest::PuzzleTest {
protected:
    static constexpr float kDt = 0.05f;

    // longWords goes into the hub before LoadData and limits how many glowworms may fly; the words
    // on the board can lower the count further. The frame stepped before LoadData is not counted
    // in elapsed_.
    void Play(const std::vector<GridWord>& words, int longWords) {
        StartGame({{{GridLevel("G1", "ABCDEFGHIJKLMN", 9, 9, words)}}});
        controller_->StartLevel(1);
        hub_->m_lvExceedFourBoardNum = longWords;
        flight_ = scenes::BuildGlowwormFlight(engine::CreateUIObject("game"), *hub_);
        Step();
        flight_->LoadData();
    }
    // Runs frames until `seconds` after LoadData.
    void RunTo(float seconds) {
        // The half step absorbs rounding in the summed float: for 3.0, a sum near 2.95 still gets
        // one more frame and a sum near 3.0 stops. elapsed_ carries over between calls, so a time
        // already passed runs no frames.
        for (; elapsed_ + kDt / 2 < seconds; elapsed_ += kDt) Step(1, kDt);
    }
    // The first letter's flag stands for the whole word. A word with no entry, or with an empty
    // list of flags, counts as unlit.
    bool Lit(const std::string& word) {
        const std::vector<bool>* flags = Record().HintFlags.Get(word);
        return flags && !flags->empty() && (*flags)[0];
    }
    bool Shown(int k) const {
        const engine::Ref<engine::GameObject>* glowworms[] = {&flight_->m_gwmObj1, &flight_->m_gwmObj2,
                                                              &flight_->m_gwmObj3};
        return (*glowworms[k - 1])->ActiveSelf();
    }
    bool ContainerShown() const { return flight_->GetGameObject()->ActiveSelf(); }
    engine::Vec3 Where(int k) const {
        const engine::Ref<engine::GameObject>* glowworms[] = {&flight_->m_gwmObj1, &flight_->m_gwmObj2,
                                                              &flight_->m_gwmObj3};
        return (*glowworms[k - 1])->GetTransform()->Position();
    }
    engine::Vec3 WordStart(int k) const {
        const engine::Ref<engine::RectTransform>* rects[] = {&flight_->m_wordStart1, &flight_->m_wordStart2,
                                                             &flight_->m_wordStart3};
        return (*rects[k - 1])->Position();
    }
    engine::Vec3 WordEnd(int k) const {
        const engine::Ref<engine::RectTransform>* rects[] = {&flight_->m_wordEnd1, &flight_->m_wordEnd2,
                                                             &flight_->m_wordEnd3};
        return (*rects[k - 1])->Position();
    }

    GlowwormMoveDialog* flight_ = nullptr;
    float elapsed_ = 0;
};

// Half a unit of play is allowed on x and y, and z is not compared.
void ExpectAt(engine::Vec3 where, engine::Vec3 target) {
    EXPECT_NEAR(where.x, target.x, 0.5f);
    EXPECT_NEAR(where.y, target.y, 0.5f);
}

TEST_F(GlowwormFlight, ThreeGlowwormsLightTheirWordsAndTheThirdHidesTheContainerAtSixSeconds) {
    Play(kBoard, 3);
    EXPECT_EQ(flight_->FlyingCount(), 3);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Shown(k)) << k;
    // The first glowworm leaves at 1.0 s, two seconds before its reach at 3.0 s, so 0.95 s is the
    // last frame at which it must still be at rest.
    const engine::Vec3 rest = Where(1);
    RunTo(0.95f);
    ExpectAt(Where(1), rest);  // none has left yet

    // Each reaches its word's first letter two seconds after it left and lights it.
    const struct {
        float reach;
        const char* word;
    } legs[] = {{3.0f, "GHIJ"}, {3.5f, "KLMN"}, {4.0f, "ABCDEF"}};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(legs[k - 1].word);
        // Checking two frames before the reach and again at the reach pins the lighting to a
        // window of 0.1 s. The reaches lie half a second apart, so the next early check (3.4 s
        // after 3.0 s) still moves time forward.
        RunTo(legs[k - 1].reach - 0.1f);
        EXPECT_FALSE(Lit(legs[k - 1].word));
        EXPECT_EQ(flight_->m_targetWords[k - 1].m_word, legs[k - 1].word);
        RunTo(legs[k - 1].reach);
        EXPECT_TRUE(Lit(legs[k - 1].word));
        ExpectAt(Where(k), WordStart(k));
    }
    // BCDEFG has no coin cell either, but ABCDEF comes before it among the six-letter words and
    // takes the last of the three places.
    EXPECT_FALSE(Lit("BCDEFG"));

    // Each glowworm spends two seconds along its word before it goes off: lit at 3.0, 3.5 and 4.0
    // s, hidden at 5.0, 5.5 and 6.0 s.
    RunTo(5.0f);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    RunTo(5.5f);
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(ContainerShown()) << "glowworm 2 hides nothing when three fly";
    RunTo(5.9f);
    EXPECT_TRUE(ContainerShown());
    EXPECT_TRUE(Shown(3));
    RunTo(6.0f);
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(ContainerShown());
}

TEST_F(GlowwormFlight, TwoGlowwormsLeaveTheThirdAtRestAndHideTheContainerAtFiveAndAHalfSeconds) {
    Play(kBoard, 2);
    EXPECT_EQ(flight_->FlyingCount(), 2);
    EXPECT_FALSE(Shown(3));
    RunTo(2.9f);
    EXPECT_FALSE(Lit("GHIJ"));
    RunTo(3.0f);
    EXPECT_TRUE(Lit("GHIJ"));
    EXPECT_FALSE(Lit("KLMN"));
    ExpectAt(Where(1), WordStart(1));
    RunTo(3.5f);
    EXPECT_TRUE(Lit("KLMN"));
    ExpectAt(Where(2), WordStart(2));
    RunTo(4.9f);
    EXPECT_TRUE(Shown(1));
    RunTo(5.0f);
    EXPECT_FALSE(Shown(1));
    RunTo(5.4f);
    EXPECT_TRUE(ContainerShown());
    // Glowworm 2 crosses its word at constant speed from 3.5 to 5.5 s, so at 5.4 s it has covered
    // 1.9 of 2 seconds, which is 0.95 of the way.
    ExpectAt(Where(2), WordStart(2) + (WordEnd(2) - WordStart(2)) * 0.95f);
    RunTo(5.5f);
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(ContainerShown());
    EXPECT_FALSE(Lit("ABCDEF"));
}

TEST_F(GlowwormFlight, OnlyAsManyGlowwormsFlyAsThereAreTargetWords) {
    // One word without coin cells: one glowworm of two goes, and its end hides the container.
    Play({{"ABCDEF", false, 0, 0}, {"AGHIJK", false, 4, 0, {1}}}, 2);
    // The coin cell at index 1 rules AGHIJK out, which leaves one target although two glowworms
    // are allowed.
    EXPECT_EQ(flight_->FlyingCount(), 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    RunTo(3.0f);
    EXPECT_TRUE(Lit("ABCDEF"));
    RunTo(4.9f);
    EXPECT_TRUE(ContainerShown());
    RunTo(5.0f);
    EXPECT_FALSE(ContainerShown());
    // Well past 3.5 s, when a second glowworm would have lit its word.
    RunTo(7.0f);
    EXPECT_FALSE(Lit("AGHIJK"));
}

TEST_F(GlowwormFlight, WithoutTargetWordsTheContainerHidesAtOnce) {
    // Both words hold a coin cell, so the allowance of three finds no target at all.
    Play({{"ABCDEF", false, 0, 0, {2}}, {"AGHIJK", false, 4, 0, {1}}}, 3);
    EXPECT_EQ(flight_->FlyingCount(), 0);
    EXPECT_FALSE(ContainerShown());
    RunTo(7.0f);
    EXPECT_FALSE(ContainerShown());
    EXPECT_FALSE(Lit("ABCDEF"));
}

TEST(GlowwormTurn, LocalUpTurnsToPointAtTheTarget) {
    // This test has no fixture, so it resets the world itself before and after.
    engine::World::Reset();
    const struct {
        engine::Vec3 target;
        // Degrees turn counterclockwise from straight up, as atan2(-x, y) gives: (-50, 50) makes
        // 45. The angle is compared with its sign, so a target on the right must read -90 and not
        // 270.
        float degrees;
    } cases[] = {{{-100, 0, 0}, 90}, {{100, 0, 0}, -90}, {{0, 100, 0}, 0}, {{-50, 50, 0}, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        engine::GameObject* glowworm = engine::GameObject::Create("glowworm");
        GlowwormMoveDialog::StartRotate(glowworm, c.target);
        EXPECT_NEAR(glowworm->GetTransform()->LocalEulerAngles().z, c.degrees, 1e-3f);
        // Local up now points at the target.
        const engine::Vec3 up = glowworm->GetTransform()->TransformPoint({0, 1, 0});
        // The glowworm stands at the origin, so the target divided by its length is the direction
        // expected of local up: (-50, 50) becomes about (-0.707, 0.707).
        const float length = std::sqrt(c.target.x * c.target.x + c.target.y * c.target.y);
        EXPECT_NEAR(up.x, c.target.x / length, 1e-3f);
        EXPECT_NEAR(up.y, c.target.y / length, 1e-3f);
    }
    engine::World::Reset();
}

}  // namespace

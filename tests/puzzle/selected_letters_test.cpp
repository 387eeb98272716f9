// The selection preview's four answers and the extra-words counter.

#include "board_fixture.h"
#include "engine/ui/canvas_group.h"

using namespace puzzletest;

namespace {

// Drives the selection preview through each answer and checks colour, alpha, position and scale as
// the tweens advance in steps of 0.01 s. Every test starts from the selection "PLA" on an orange
// plate, and most then call one answer method, run the clock and read the result. A later
// SetSelectedLetters has to undo whatever an answer left behind. The last test checks the
// extra-words counter in the same way.
class SelectedLettersTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        preview_ = screen_.preview;
        preview_->SetSelectedLetters("PLA", Color::Rgba8(255, 138, 76));
    }
    float GroupAlpha() { return preview_->container->GetComponent<CanvasGroup>()->alpha; }
    RectTransform* ContainerRect() { return RectOf(preview_->container.Get()); }
    // Small frames, so the tweens' one-frame start matters little.
    void Run(float seconds) { Step(int(seconds * 100 + 0.5f), 0.01f); }
    SelectedLetters* preview_ = nullptr;
};

TEST_F(SelectedLettersTest, TheSelectionShowsOnAPlateInTheGivenColour) {
    EXPECT_EQ(preview_->selectedLettersText->GetText(), "PLA");
    EXPECT_EQ(preview_->backgroundImage->GetColor(), Color::Rgba8(255, 138, 76));
    // Text alpha and group alpha are separate: SetCorrect hides the text itself, while the
    // judgements fade the whole container through its CanvasGroup.
    EXPECT_FLOAT_EQ(preview_->selectedLettersText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
}

TEST_F(SelectedLettersTest, ACorrectWordFadesThePlateWhileACopyRisesAndFades) {
    // The resting height is read before the answer, because the copy's rise of 100 is measured
    // from it.
    float y = RectOf(preview_->selectedLettersText->GetGameObject())->AnchoredPosition().y;
    preview_->SetCorrect();
    EXPECT_FLOAT_EQ(preview_->selectedLettersText->GetColor().a, 0);  // at once
    GameObject* copy = preview_->LastCopy();
    ASSERT_NE(copy, nullptr);
    // The copy is destroyed during the test, after which the raw pointer must not be used; the Ref
    // compares equal to null once that happens.
    Ref<GameObject> copyRef(copy);
    EXPECT_EQ(copy->GetComponent<Text>()->GetText(), "PLA");
    // These 27 steps must finish both fades and the rise, yet the copy must still exist for the
    // three checks that follow.
    Run(0.27f);
    EXPECT_FLOAT_EQ(preview_->backgroundImage->GetColor().a, 0);
    EXPECT_NEAR(RectOf(copy)->AnchoredPosition().y, y + 100, 1e-3);
    EXPECT_FLOAT_EQ(copy->GetComponent<Text>()->GetColor().a, 0);
    Run(0.1f);
    EXPECT_EQ(copyRef, nullptr);  // removed once invisible
}

TEST_F(SelectedLettersTest, AnExtraWordFliesItsCopyIntoTheCounterShrinking) {
    preview_->SetExtraWord(RectOf(screen_.extraWords->GetGameObject()));
    GameObject* copy = preview_->LastCopy();
    ASSERT_NE(copy, nullptr);
    Run(0.27f);
    // Anchored positions depend on each object's parent, so the two origins are compared in world
    // space.
    Vec3 at = copy->GetTransform()->TransformPoint({0, 0, 0});
    Vec3 counter = screen_.extraWords->GetTransform()->TransformPoint({0, 0, 0});
    EXPECT_NEAR(at.x, counter.x, 0.5f);
    EXPECT_NEAR(at.y, counter.y, 0.5f);
    EXPECT_NEAR(copy->GetTransform()->LocalScale().x, 0.2f, 1e-4);
    EXPECT_NEAR(copy->GetTransform()->LocalScale().y, 0.2f, 1e-4);
}

TEST_F(SelectedLettersTest, AWordFoundBeforeFadesThePreviewAndTheNextSelectionRestoresIt) {
    preview_->SetAlreadyFound();
    Run(0.5f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
    // The fade works through alpha alone and leaves the container active, so the next selection
    // only has to restore the alpha.
    EXPECT_TRUE(preview_->container->ActiveSelf());
    preview_->SetSelectedLetters("T", Color::White());
    Step();
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_EQ(preview_->backgroundImage->GetColor(), Color::White());
}

// A word that counts for nothing must read so at a glance: the plate turns
// the judgement's colour, away from the pack's, and shakes clearly.
struct JudgementCase {
    const char* name;
    // A plain function pointer, which the captureless lambdas below convert to, lets one test body
    // run either judgement.
    void (*judge)(SelectedLetters&);
    Color color;
    float leastSwing;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const JudgementCase& c, std::ostream* os) { *os << c.name; }

class SelectedLettersJudgementTest : public SelectedLettersTest,
                                     public ::testing::WithParamInterface<JudgementCase> {};

TEST_P(SelectedLettersJudgementTest, TurnsThePlateItsColourShakesAroundTheMiddleThenFades) {
    const Color pack = preview_->backgroundImage->GetColor();
    GetParam().judge(*preview_);
    // Both extremes start at the resting position 0, so the container must really swing to each
    // side to reach leastSwing.
    float minX = 0, maxX = 0;
    bool coloured = true;
    for (int i = 0; i < 27; ++i) {
        Step(1, 0.01f);
        minX = std::min(minX, ContainerRect()->AnchoredPosition().x);
        maxX = std::max(maxX, ContainerRect()->AnchoredPosition().x);
        coloured = coloured && preview_->backgroundImage->GetColor() == GetParam().color;
    }
    EXPECT_TRUE(coloured) << "the plate keeps the judgement's colour while it shakes";
    // Without this difference the colour check could pass on a plate that never changed.
    EXPECT_NE(GetParam().color, pack);
    EXPECT_LE(minX, -GetParam().leastSwing);
    EXPECT_GE(maxX, GetParam().leastSwing);
    EXPECT_NEAR(ContainerRect()->AnchoredPosition().x, 0, 1e-3);
    Run(0.3f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Judgements, SelectedLettersJudgementTest,
    ::testing::Values(JudgementCase{"Wrong", [](SelectedLetters& s) { s.SetWrong(); }, SelectedLetters::WRONG_COLOR, 24},
                      JudgementCase{"AlreadyFound", [](SelectedLetters& s) { s.SetAlreadyFound(); }, SelectedLetters::FOUND_COLOR,
                                    14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectedLettersTest, ANewSelectionDuringTheWrongShakeStopsItAtFullAlphaInTheMiddle) {
    preview_->SetWrong();
    Run(0.07f);  // out to one side
    // The container must be off centre here, or finding it at 0 later would prove nothing.
    ASSERT_GT(std::abs(ContainerRect()->AnchoredPosition().x), 1);
    preview_->SetSelectedLetters("NE", Color::White());
    // The wrong answer's fade has begun by 0.31 s, as the second half shows, so a sequence still
    // running would have lowered the alpha by 0.47 s.
    Run(0.4f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_FLOAT_EQ(ContainerRect()->AnchoredPosition().x, 0);
    EXPECT_EQ(preview_->backgroundImage->GetColor(), Color::White());
    EXPECT_EQ(preview_->selectedLettersText->GetText(), "NE");

    preview_->SetWrong();
    Run(0.26f + 0.05f);  // the fade has begun
    ASSERT_LT(GroupAlpha(), 1);
    preview_->SetSelectedLetters("NEW", Color::White());
    Run(0.4f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
}

TEST_F(SelectedLettersTest, TheExtraWordsCounterShowsItsNumberAndShakesBackToRest) {
    ExtraWords* counter = screen_.extraWords;
    for (int n : {0, 12}) {
        counter->SetNumExtraWordsFound(n);
        EXPECT_EQ(counter->extraWordsText->GetText(), std::to_string(n));
    }
    RectTransform* rt = RectOf(counter->GetGameObject());
    float start = rt->AnchoredPosition().x;
    counter->Shake();
    float maxX = start;
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.01f);
        maxX = std::max(maxX, rt->AnchoredPosition().x);
    }
    // The position is sampled only every 0.01 s and can miss the exact peak, hence the tolerance
    // of 1 around the swing of 10.
    EXPECT_NEAR(maxX, start + 10, 1);
    Run(0.3f);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, start);
}

}  // namespace

// The settlement of a won level: what it awards (only the newest level
// pays), the show's stages at their times, the count-up to the new total,
// Play On crediting and saving the points, Close forfeiting them, and the
// presses that come early or twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "secondmode/gc_settlement_dialog.h"
#include "secondmode/gc_end_fixture.h"

namespace gcendtest {
namespace {

// LoadData starts the show, Run moves it on, and Play On or Close ends it. A LoadData during a
// running show is ignored, so a test that loops must press a button before its next pass.
class Settlement : public GcEndTest {
protected:
    GcSettlementDialog* Dialog() const { return On<GcSettlementDialog>(gc_->m_gcSettlementDialog); }
    // The player on level 5 (index 4) of category 2, the saved place there too.
    void PlaceAt(int runCategory, int runIndex, int savedCategory = 2, int savedIndex = 4) {
        // The award depends on the run's place matching the saved one. PlaceAt(2, 4) matches in
        // both parts; (2, 2) has another level and (1, 4) another category, and neither is paid.
        // The index counts from 0 and m_copyLevel from 1, so index 4 is level 5.
        user_->m_gameCopyData.m_cateIndex = runCategory;
        user_->m_gameCopyData.m_copyLevelIndex = runIndex;
        user_->m_gameCopyData.m_copyLevel = runIndex + 1;
        user_->m_gameCopySaveData.m_cateIndexLast = savedCategory;
        user_->m_gameCopySaveData.m_copyLeveIndexLast = savedIndex;
    }
    std::string Score() const { return Dialog()->m_scoreText->GetText(); }
    bool Child(const engine::Ref<engine::GameObject>& group, int i) const { return group->Child(i)->ActiveSelf(); }
    // One child stays under the parent at all times and is not a copy, so two children mean one
    // bee in the show and one child means none.
    int BeeCopies() const { return static_cast<int>(Dialog()->m_beeParentTrm->ChildCount()) - 1; }
};

TEST_F(Settlement, OnlyTheNewestLevelPaysAndPlayOnCreditsWhatCloseForfeits) {
    struct Case {
        const char* name;
        int runCategory, runIndex, gamePoints, points;
        // The total the score climbs to: 100 + 24 = 124 where the award is paid, and the unchanged
        // 100 where it is not.
        int countsTo;
    } cases[] = {
        {"newest level", 2, 4, 100, 24, 124},
        {"replay of an earlier level", 2, 2, 100, 24, 100},
        {"level of another category", 1, 4, 100, 24, 100},
        {"nothing at all", 2, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (bool playOn : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (playOn ? ", Play On" : ", Close"));
            PlaceAt(c.runCategory, c.runIndex);
            game_->GamePoints = c.gamePoints;
            Dialog()->LoadData(c.points);
            EXPECT_EQ(Dialog()->m_titleText->GetText(), "Level " + std::to_string(c.runCategory) + "-" +
                                                            std::to_string(c.runIndex + 1));
            // The count-up has ended and the button is in by 8.2 s, so 8.5 s reaches the end with
            // a little to spare.
            Run(8.5);
            ASSERT_TRUE(Shown(Dialog()->m_btnContinueObj)) << "the count-up has ended";
            EXPECT_EQ(Score(), std::to_string(c.countsTo));
            EXPECT_EQ(game_->GamePoints, c.gamePoints) << "nothing is credited before a press";
            if (playOn) Dialog()->OnClickPlayOn();
            else Dialog()->OnClickClose();
            EXPECT_FALSE(Shown(gc_->m_gcSettlementDialog));
            // For an unpaid level countsTo equals gamePoints, so Play On and Close must leave the
            // same number there.
            EXPECT_EQ(game_->GamePoints, playOn ? c.countsTo : c.gamePoints);
            if (playOn) {
                EXPECT_EQ(SavedPuzzle("game_points"), c.countsTo) << "the points are saved at once";
            }
            // The bee of the ended show is gone after this frame, so the next LoadData starts with
            // none left over.
            Step();
        }
    }
}

TEST_F(Settlement, StagesComeInAtTheirTimes) {
    PlaceAt(2, 4);
    game_->GamePoints = 100;
    // The flight ends where m_successBeeObj stands; its position is read before the show starts
    // and compared once the bee has landed.
    const engine::Vec3 landing = Dialog()->m_successBeeObj->GetTransform()->Position();
    Dialog()->LoadData(24);
    auto* d = Dialog();
    ASSERT_EQ(BeeCopies(), 1);
    engine::Transform* bee = d->m_beeCopy->GetTransform();
    EXPECT_FLOAT_EQ(bee->LocalScale().x, 0.5f);
    EXPECT_EQ(Score(), "0");
    EXPECT_FALSE(Shown(d->m_successObj));
    EXPECT_FALSE(Shown(d->m_scoreObj));
    EXPECT_FALSE(Shown(d->m_btnContinueObj));

    // The runs add up from LoadData. By 2.05 s the bee has grown from 0.5 to 1.5 and arrived,
    // while the success group is still to come.
    Run(2.05);
    EXPECT_FLOAT_EQ(bee->LocalScale().x, 1.5f) << "the bee has landed at full size";
    EXPECT_NEAR(bee->Position().x, landing.x, 0.5f);
    EXPECT_NEAR(bee->Position().y, landing.y, 0.5f);
    EXPECT_FALSE(Shown(d->m_successObj));

    Run(0.65);  // 2.7 s
    EXPECT_TRUE(Shown(d->m_successObj));
    EXPECT_TRUE(Child(d->m_successObj, 1));
    EXPECT_FALSE(Child(d->m_successObj, 2));

    Run(1.0);  // 3.7 s
    EXPECT_TRUE(Child(d->m_successObj, 2));
    EXPECT_FALSE(Shown(d->m_scoreObj));

    Run(1.85);  // 5.55 s: the wall-clock hold is nearly over
    EXPECT_FALSE(Shown(d->m_scoreObj));
    // The checks at 5.55 s and 5.8 s bracket the end of the hold, so the score group has to appear
    // within that quarter second.
    Run(0.25);  // 5.8 s
    EXPECT_TRUE(Shown(d->m_scoreObj));
    EXPECT_TRUE(Child(d->m_scoreObj, 0));
    EXPECT_TRUE(Child(d->m_scoreObj, 1));
    EXPECT_FALSE(Child(d->m_scoreObj, 2));
    EXPECT_LT(d->m_scoreObj->Child(1)->GetTransform()->LocalScale().x, 1.0f) << "the badge still grows";

    Run(1.4);  // 7.2 s
    EXPECT_TRUE(Child(d->m_scoreObj, 2));
    EXPECT_NEAR(d->m_scoreObj->Child(1)->GetTransform()->LocalEulerAngles().z, 180.0f, 0.5f);
    EXPECT_FALSE(Shown(d->m_btnContinueObj));
    // At 7.2 s the number has to be strictly between the 0 shown at first and 124, which proves a
    // gradual count and not a jump.
    const int counting = std::stoi(Score());
    EXPECT_GE(counting, 1) << "the count is under way";
    EXPECT_LT(counting, 124);

    Run(1.0);  // 8.2 s
    EXPECT_TRUE(Shown(d->m_btnContinueObj));
    EXPECT_EQ(Score(), "124");
}

TEST_F(Settlement, TheCountUpRisesFromTheZeroShownToTheNewTotal) {
    struct Case {
        // With {0, 0} the total equals the starting number, and the count-up must still end and
        // bring in the button.
        int gamePoints, points;
    } cases[] = {{0, 0}, {0, 24}, {100, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gamePoints) + " points, award " + std::to_string(c.points));
        PlaceAt(2, 4);
        game_->GamePoints = c.gamePoints;
        Dialog()->LoadData(c.points);
        std::vector<int> shown;
        // 600 frames are 10 s, longer than the whole show, so a count that never ends fails the
        // ASSERT below and does not hang.
        for (int frame = 0; frame < 600 && !Shown(Dialog()->m_btnContinueObj); ++frame) {
            // Read before each step, so the first entry is the number shown right after LoadData.
            // Only changes are kept.
            if (shown.empty() || shown.back() != std::stoi(Score())) shown.push_back(std::stoi(Score()));
            Run(1.0 / 60);
        }
        ASSERT_TRUE(Shown(Dialog()->m_btnContinueObj)) << "the count-up never ended";
        // The loop ends before it reads the number of its last frame, so that one is added here.
        // It may repeat the entry before it, hence <= in the order check.
        shown.push_back(std::stoi(Score()));
        const int total = c.gamePoints + c.points;
        EXPECT_EQ(shown.front(), 0);
        EXPECT_EQ(shown.back(), total);
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_LE(shown[i - 1], shown[i]) << "the score went down";
            EXPECT_LE(shown[i], total) << "the score passed the total";
        }
        Dialog()->OnClickClose();
        Step();
    }
}

TEST_F(Settlement, SecondLoadWhileShowingChangesNothing) {
    PlaceAt(2, 4);
    game_->GamePoints = 100;
    Dialog()->LoadData(24);
    Run(1.0);
    Dialog()->LoadData(50);
    EXPECT_EQ(Dialog()->m_gainPoints, 24);
    EXPECT_EQ(BeeCopies(), 1) << "no second bee";
    // 1.0 + 7.5 is 8.5 s from the first load. The show ends on that schedule with 124, not 150, so
    // the second load neither restarts it nor changes the award.
    Run(7.5);
    EXPECT_EQ(Score(), "124");
}

TEST_F(Settlement, PressDuringTheFlightEndsTheShowAndTheNextOneStartsAfresh) {
    for (bool playOn : {true, false}) {
        SCOPED_TRACE(playOn ? "Play On" : "Close");
        PlaceAt(2, 4);
        game_->GamePoints = 100;
        Dialog()->LoadData(24);
        // The bee needs about 2 s to land, so the press comes in mid-flight.
        Run(1.0);
        if (playOn) Dialog()->OnClickPlayOn();
        else Dialog()->OnClickClose();
        Step();
        EXPECT_EQ(BeeCopies(), 0) << "the bee is gone";
        // Play On pays the full 100 + 24 although the count-up has not begun; the credit does not
        // depend on the number on screen.
        EXPECT_EQ(game_->GamePoints, playOn ? 124 : 100);
        // Longer than the whole show, so a stage still waiting for its time would have come in by
        // now.
        Run(9);
        EXPECT_FALSE(Shown(gc_->m_gcSettlementDialog));
        // ActiveSelf reads the object's own flag, so it would reveal a late stage even inside the
        // hidden dialog.
        EXPECT_FALSE(Dialog()->m_successObj->ActiveSelf()) << "no later stage begins";
        EXPECT_FALSE(Dialog()->m_scoreObj->ActiveSelf());

        Dialog()->LoadData(24);
        EXPECT_TRUE(Shown(gc_->m_gcSettlementDialog)) << "the next won level opens it again";
        EXPECT_EQ(BeeCopies(), 1);
        EXPECT_EQ(Score(), "0");
        Run(8.5);
        EXPECT_TRUE(Shown(Dialog()->m_btnContinueObj));
        Dialog()->OnClickClose();
        Step();
    }
}

TEST_F(Settlement, BackKeyClosesOnlyWhileTheCloseButtonShows) {
    PlaceAt(2, 4);
    game_->GamePoints = 100;
    Dialog()->LoadData(24);
    Dialog()->m_btnCloseObj->SetActive(false);
    PressBack();
    EXPECT_TRUE(Shown(gc_->m_gcSettlementDialog));
    Dialog()->m_btnCloseObj->SetActive(true);
    PressBack();
    EXPECT_FALSE(Shown(gc_->m_gcSettlementDialog));
    EXPECT_EQ(game_->GamePoints, 100) << "the back key forfeits, as Close does";
}

TEST_F(Settlement, LookAtTheEndOfTheCountUp) {
    PlaceAt(2, 4);
    game_->GamePoints = 100;
    Dialog()->LoadData(24);
    // Past the count-up, so the picture holds the final total and the button.
    Run(8.5);
    SaveScreenshot("gc_settlement");
    EXPECT_TRUE(Shown(Dialog()->m_btnContinueObj));
}

}  // namespace
}  // namespace gcendtest

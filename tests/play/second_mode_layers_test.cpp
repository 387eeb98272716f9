// The second mode's map stands under the hub's dialogs that open over it,
// and the mode's cards close with the button the game's other cards carry.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/game_driver.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/daily_dialog.h"
#include "rewards/get_prize_dialog.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_settlement_dialog.h"

using namespace engine;

namespace {

// Starts the game from its splash and then inspects the built scene without playing a level. One
// test compares draw order through sibling indices under a shared parent. The other compares the
// icon sprite and disc colour of the mode's close buttons with those of the daily dialog, which
// serves as the reference. Both reach the mode's dialogs through the GameCopyMain singleton, so
// StartFromSplash has to run before anything is looked up.
class SecondModeLayers : public playtest::GameDriver {};

TEST_F(SecondModeLayers, TheMapDrawsUnderThePrizeClaimAndTheFreeCoinsOffer) {
    StartFromSplash();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    ASSERT_TRUE(gc && gc->m_gcMapDialog);
    GameObject* map = gc->m_gcMapDialog.Get();
    struct Over {
        const char* name;
        GameObject* dialog;
    };
    auto* claim = GameObject::FindObjectOfType<GetPrizeDialog>(true);
    auto* offer = GameObject::FindObjectOfType<GetFreeCoinsDialog>(true);
    auto* settlement = GameObject::FindObjectOfType<GcSettlementDialog>(true);
    const Over overs[] = {{"prize claim", claim ? claim->GetGameObject() : nullptr},
                          {"free coins offer", offer ? offer->GetGameObject() : nullptr},
                          {"settlement", settlement ? settlement->GetGameObject() : nullptr}};
    // A dialog that was not found is carried as nullptr and fails here under its own name. The
    // parents are compared before the indices because a sibling index only orders objects under
    // the same parent.
    for (const Over& over : overs) {
        SCOPED_TRACE(over.name);
        ASSERT_NE(over.dialog, nullptr);
        // Siblings draw in order: a later one draws over an earlier one.
        ASSERT_EQ(over.dialog->GetTransform()->Parent(), map->GetTransform()->Parent());
        EXPECT_LT(map->GetTransform()->GetSiblingIndex(), over.dialog->GetTransform()->GetSiblingIndex());
    }
}

TEST_F(SecondModeLayers, TheModesCardsCloseWithTheGamesCloseButton) {
    StartFromSplash();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    ASSERT_NE(gc, nullptr);
    auto* daily = GameObject::FindObjectOfType<DailyDialog>(true);
    ASSERT_TRUE(daily && daily->m_closeObj);
    GameObject* gamesClose = daily->m_closeObj.Get();
    // Gives null at whichever step fails: no button, no "icon" child, or no Image on it.
    auto iconOf = [](GameObject* close) {
        GameObject* icon = close ? close->FindChild("icon") : nullptr;
        auto* image = icon ? icon->GetComponent<Image>() : nullptr;
        return image ? image->GetSprite() : nullptr;
    };
    // Without this check two null sprites would compare equal below, and cards without an icon
    // would pass.
    ASSERT_NE(iconOf(gamesClose), nullptr);
    struct Card {
        const char* name;
        GameObject* close;
    } cards[] = {
        {"settlement", gc->m_gcSettlementDialog->FindChild("card/close")},
        {"heart loss", gc->m_gcTakeOffHeartDialog->FindChild("card/close")},
        {"heart refill", gc->m_gcNoEnoughHeartDialog->FindChild("card/close")},
        {"entry", gc->m_startGameCopyDialog->FindChild("content/card/close")},
        {"task tip", gc->m_gcTaskTipDialog->FindChild("card/close")},
    };
    for (const Card& card : cards) {
        SCOPED_TRACE(card.name);
        ASSERT_NE(card.close, nullptr);
        EXPECT_EQ(iconOf(card.close), iconOf(gamesClose)) << "not the game's close icon";
        auto* disc = card.close->GetComponent<Image>();
        ASSERT_NE(disc, nullptr);
        EXPECT_EQ(disc->GetColor(), gamesClose->GetComponent<Image>()->GetColor()) << "not the game's close disc";
        // A button with no Text below it passes. Only a label reading exactly "X" fails.
        std::vector<Text*> labels;
        card.close->GetComponentsInChildren<Text>(labels, true);
        for (Text* label : labels) EXPECT_NE(label->GetText(), "X") << "a lettered close button";
    }
}

}  // namespace

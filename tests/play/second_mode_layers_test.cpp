// The second mode's map stands under the hub's dialogs that open over it.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "play/game_driver.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/get_prize_dialog.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_settlement_dialog.h"

using namespace engine;

namespace {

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
    for (const Over& over : overs) {
        SCOPED_TRACE(over.name);
        ASSERT_NE(over.dialog, nullptr);
        // Siblings draw in order: a later one draws over an earlier one.
        ASSERT_EQ(over.dialog->GetTransform()->Parent(), map->GetTransform()->Parent());
        EXPECT_LT(map->GetTransform()->GetSiblingIndex(), over.dialog->GetTransform()->GetSiblingIndex());
    }
}

}  // namespace

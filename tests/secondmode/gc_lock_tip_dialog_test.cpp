// The lock tip: its text names the level that opens the next map, and its
// back (button or key) closes it and leaves the mode with the map.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "gc_map_fixture.h"

namespace gcmaptest {
namespace {

TEST_F(GcMapTest, TheLockTipNamesTheOpeningLevel) {
    map_->LoadData();
    GcLockTipDialog* tip = LockTip();
    EXPECT_FALSE(Shown(tip->GetGameObject()));
    tip->LoadData(40);
    EXPECT_TRUE(Shown(tip->GetGameObject()));
    EXPECT_EQ(tip->m_tipText->GetText(), "Unlock new map when pass level 40.");
    EXPECT_NE(tip->m_imgflower1->GetSprite(), nullptr);
    EXPECT_EQ(tip->m_imgflower1->GetSprite(), tip->m_imgflower2->GetSprite());
}

TEST_F(GcMapTest, TheLockTipsBackLeavesTheMode) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "button");
        user_->m_isGameCopyLevel = true;
        map_->LoadData();
        LockTip()->LoadData(60);
        if (byKey) PressBack();
        else LockTip()->OnClickBack();
        EXPECT_FALSE(Shown(LockTip()->GetGameObject()));
        EXPECT_FALSE(map_->Shown());
        EXPECT_FALSE(user_->m_isGameCopyLevel);
    }
}

}  // namespace
}  // namespace gcmaptest

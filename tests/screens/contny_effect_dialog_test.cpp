// The praise popup: the grade of each streak length, the counters, the
// restart past seven and the hide a second after the latest praise.

#include <gtest/gtest.h>

#include "data/user_data_container.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "screens/contny_effect_dialog.h"
#include "support/ui_fixture.h"
#include "ui/popup_manager.h"

namespace {

using namespace engine;

class ContnyEffectDialogTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        user_ = GameObject::Create("user")->AddComponent<UserDataContainer>();
        GameObject* canvas = CreateUIObject("canvas");
        auto* popups = canvas->AddComponent<Qev::PopupManager>();
        GameObject* go = CreateUIObject("contny", canvas);
        go->AddComponent<Image>();
        go->SetActive(false);
        praise_ = go->AddComponent<ContnyEffectDialog>();
        popups->popupInfos.push_back({"contny", praise_});
        Step();
    }

    // A correct word as the puzzle core reports it, and the hub's opener.
    void CorrectWord() {
        ++user_->m_contnyWordNum;
        if (user_->m_contnyWordNum < 2) return;
        Qev::PopupManager::Instance()->Show("contny");
        praise_->LoadData();
    }

    const DataStruct::ContnyInfo& Counts() const { return user_->m_contnyInfo; }

    UserDataContainer* user_ = nullptr;
    ContnyEffectDialog* praise_ = nullptr;
};

TEST_F(ContnyEffectDialogTest, AnUnbrokenRunCountsEachGradeOnceThenStartsOver) {
    for (int word = 1; word <= 9; ++word) CorrectWord();
    // Words 2..7 praised Good to Outstanding once each; the eighth counted
    // nothing and put the streak back to one, so the ninth was Good again.
    EXPECT_EQ(Counts().m_goodNum, 2);
    for (int count : {Counts().m_greatNum, Counts().m_excellentNum, Counts().m_amazingNum,
                      Counts().m_unbelievableNum, Counts().m_outstandingNum})
        EXPECT_EQ(count, 1);
    EXPECT_EQ(user_->m_contnyWordNum, 2);
    EXPECT_EQ(praise_->OpenCount(), 8);
}

TEST_F(ContnyEffectDialogTest, PraiseLeavesOneSecondAfterTheLatestPraise) {
    CorrectWord();
    CorrectWord();
    EXPECT_TRUE(praise_->IsShowing());
    // Two more praises 0.4 s apart while the popup is up: each moves the hide.
    for (int praise = 0; praise < 2; ++praise) {
        Step(4, 0.1f);
        CorrectWord();
    }
    Step(9, 0.1f);  // 1.7 s after the first, 0.9 s after the third praise
    EXPECT_TRUE(praise_->IsShowing());
    Step(2, 0.1f);  // 1.1 s after the third praise
    EXPECT_FALSE(praise_->IsShowing());
    EXPECT_TRUE(Qev::PopupManager::Instance()->ActivePopups().empty());
    EXPECT_FALSE(praise_->IsInvoking("HideEffect"));
}

}  // namespace

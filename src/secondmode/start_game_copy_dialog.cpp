/*
 * Runs the entry into the second mode as a chain of steps. Start loads the pictures and bobs the
 * hand at OK; OnClickOK hides the content, resets the progress on a first start, saves and sends
 * the bee off; its landing shows the home icon and the guide, and one second later the other hand
 * starts to bob. The steps after OK hang on a tween and a timer, so their callbacks hold a Ref to
 * the dialog and test it first.
 */
#include "secondmode/start_game_copy_dialog.h"

#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "guide/spotlight_guide.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_save_now.h"
#include "shell/game_screen_dialog.h"

using engine::GameObject;
using engine::Vec3;
using Id = GameConstants::ImageResId;

namespace {

// Bobs the hand's local y to `toY` and back, endlessly, from where it stands.
void Bounce(const engine::Ref<GameObject>& hand, float toY) {
    if (!hand) return;
    // Ends any earlier tween on the hand, so a repeated call replaces the bob and does not leave
    // two moving the same y.
    engine::TweenManager::Instance().Kill(hand.Get());
    SpotlightGuide::BobHand(hand.Get(), toY);
}

}  // namespace

// Either sign is enough: the mark, or a saved category of 0 or less. OnClickOK removes both,
// setting the category to 1 and the mark to false, so a second OK keeps the progress. Without user
// data the answer is false.
bool StartGameCopyDialog::IsFirstStart() {
    UserDataContainer* user = UserDataContainer::Instance();
    return user && (user->m_firstStartGcMark || user->m_gameCopySaveData.m_cateIndexLast <= 0);
}

void StartGameCopyDialog::LoadUI() {
    gc_end::SetPicture(m_bgImg, Id::UI_GC_START_BG);
    gc_end::SetPicture(m_lightImg, Id::UI_GC_START_LIGHT);
    gc_end::SetPicture(m_prizeImg, Id::UI_COMMON_GIFBOX_OPEN);
    ShowStartHand();
}

void StartGameCopyDialog::ShowStartHand() { Bounce(m_startHandObj, kStartHandY); }

void StartGameCopyDialog::OnClickOK() {
    if (m_contentObj) m_contentObj->SetActive(false);
    UserDataContainer* user = UserDataContainer::Instance();
    if (user) {
        // Only a first start resets the mode: a player who has played it
        // keeps the place, hearts and completed categories.
        if (IsFirstStart()) {
            auto& saved = user->m_gameCopySaveData;
            saved.m_cateIndexLast = 1;
            saved.m_copyLeveIndexLast = 1;
            saved.m_copyLevelLast = 1;
            saved.m_heartNum = 3;
            saved.m_gcCateCompleteMarks.fill(false);
            // The map's bee then flies in from its start point on the first visit.
            user->m_gameCopyData.m_levelWon = true;
            // The count in m_gameCopyData is set along with the saved one, so both begin at 3.
            user->m_gameCopyData.m_heartCount = 3;
        }
        user->m_showGameCopyMark = true;
        // Cleared only after IsFirstStart has read it, and before the save, so the stored data no
        // longer asks for a reset.
        user->m_firstStartGcMark = false;
        DataStorageManager::SaveUserData();
    }
    // After the reset, so the icon shows the category the player starts in.
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->LoadGcIconText();
    StartMoveBee();
}

void StartGameCopyDialog::StartMoveBee() {
    GameObject* bee = m_beeParentObj && m_beeParentObj->ChildCount() ? m_beeParentObj->Child(0) : nullptr;
    if (!bee || !m_beeEndTrm) {
        engine::Log::Warning("StartGameCopyDialog: no bee or landing spot; the icon shows at once");
        OnBeeMoveEnd();
        return;
    }
    m_beeParentObj->SetActive(true);
    engine::Transform* t = bee->GetTransform();
    t->SetLocalEulerAngles(Vec3(0, 180, 0));
    // A flight still under way is ended first; SetTarget below ties the new one to the bee so that
    // this call can find it.
    engine::TweenManager::Instance().Kill(bee);
    engine::Tweens::To([t] { return t->Position(); }, [t](Vec3 p) { t->SetPosition(p); },
                       m_beeEndTrm->GetTransform()->Position(), m_beeMoveSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(bee)
        .OnComplete([self = engine::Ref<StartGameCopyDialog>(this)] {
            if (self) self->OnBeeMoveEnd();
        });
}

void StartGameCopyDialog::OnBeeMoveEnd() {
    if (m_beeParentObj) m_beeParentObj->SetActive(false);
    GameCopyMain* gc = GameCopyMain::GetInstance();
    GameObject* icon = gc ? gc->m_gameCopyIcon.Get() : nullptr;
    if (icon) icon->SetActive(true);
    GameObject* spot = m_userGuideObj && m_userGuideObj->ChildCount() ? m_userGuideObj->Child(0) : nullptr;
    engine::RectTransform* iconRect = engine::RectOf(icon);
    engine::RectTransform* spotRect = engine::RectOf(spot);
    // The spot takes the icon's place and size; with either rect missing it stays as it was, and
    // the guide still shows.
    if (iconRect && spotRect) {
        spotRect->SetPosition(iconRect->Position());
        spotRect->SetSizeDelta(iconRect->SizeDelta());
    }
    if (m_userGuideObj) m_userGuideObj->SetActive(true);
    Invoke("ShowHand", [self = engine::Ref<StartGameCopyDialog>(this)] {
        if (self) self->ShowHand();
    }, 1.0f);
}

void StartGameCopyDialog::ShowHand() {
    // The dialog went with a tap on the icon before the hand was due.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    Bounce(m_handObj, kHandY);
}

void StartGameCopyDialog::OcClickClose() { CloseDialog(); }

void StartGameCopyDialog::OnEnable() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->TakeShowDialog(GetGameObject());
}

// Undoes what OnEnable registered, so the two have to name the same object.
void StartGameCopyDialog::OnDisable() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ReleaseShowDialog(GetGameObject());
}

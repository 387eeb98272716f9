/*
 * Plays the end-of-level show as a chain: a bee flies in, the success pieces appear, the score
 * pieces drop and turn, the total counts up, and the continue button comes last. Each link starts
 * the next, by tween callback or routine. The gain is held in m_gainPoints and reaches GamePoints
 * only through OnClickPlayOn; OnClickClose leaves without it. m_openCount blocks a second opening
 * and a second press, while showing_ lets a late callback see that its showing is over.
 */
#include "secondmode/gc_settlement_dialog.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/common_util.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_save_now.h"

using engine::GameObject;
using engine::Vec3;
using Id = GameConstants::ImageResId;

namespace {

constexpr double kSuccessHoldMs = 2000;
constexpr double kCountMs = 1000;

void ShowChildren(GameObject* group, bool active) {
    if (!group) return;
    for (size_t i = 0; i < group->ChildCount(); ++i) group->Child(i)->SetActive(active);
}

void Activate(const engine::Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

GameObject* ChildOf(const engine::Ref<GameObject>& group, size_t i) {
    return group && i < group->ChildCount() ? group->Child(i) : nullptr;
}

// Tweens one transform's world position, so a bee on any parent flies straight.
engine::Tween MoveWorld(engine::Transform* t, Vec3 to, float seconds) {
    return engine::Tweens::To([t] { return t->Position(); }, [t](Vec3 p) { t->SetPosition(p); }, to, seconds);
}

// The whole number a score text shows; 0 for anything else.
double ShownNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "120" gives 120, while "12a" stops early and gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

bool GcSettlementDialog::IsReplayedLevel() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return true;
    const auto& run = user->m_gameCopyData;
    const auto& saved = user->m_gameCopySaveData;
    // With the saved place at category 2, index 5, a run in category 2 at index 4 is a replay and
    // one at index 5 is not; a run in another category is a replay whatever its index.
    return run.m_cateIndex != saved.m_cateIndexLast || run.m_copyLevelIndex < saved.m_copyLeveIndexLast;
}

void GcSettlementDialog::LoadData(int points) {
    // A call while the dialog is open changes nothing, so the gain and the show already running
    // stay as they are.
    if (m_openCount > 0) return;
    ++m_openCount;
    ++showing_;
    m_gainPoints = IsReplayedLevel() ? 0 : points;
    ShowDialog();
    gc_end::SetPicture(m_bgImg, Id::UI_GC_MAIN_GCBG);
    gc_end::SetPicture(m_titleImg, Id::UI_COMMON_TITLE);
    gc_end::SetPicture(m_flowerImg1, Id::UI_COMMON_FLOWER_1);
    gc_end::SetPicture(m_flowerImg2, Id::UI_COMMON_FLOWER_2);
    gc_end::SetPicture(m_scoreBgImg, Id::UI_COMMON_SCOREBG);
    ResetEffects();
    UserDataContainer* user = UserDataContainer::Instance();
    const int category = user ? user->m_gameCopyData.m_cateIndex : 0;
    const int level = user ? user->m_gameCopyData.m_copyLevel : 0;
    if (m_scoreText) m_scoreText->SetText("0");
    if (m_titleText) m_titleText->SetText("Level " + std::to_string(category) + "-" + std::to_string(level));
    FlyBee();
}

void GcSettlementDialog::ResetEffects() {
    Activate(m_btnContinueObj, false);
    Activate(m_successObj, false);
    // Groups and children are both switched off, because the show turns a group on first and its
    // children one by one; a child left active would appear with its group.
    ShowChildren(m_successObj.Get(), false);
    Activate(m_scoreObj, false);
    ShowChildren(m_scoreObj.Get(), false);
}

void GcSettlementDialog::FlyBee() {
    GameObject* start = ChildOf(m_beeParentTrm, 0);
    if (!m_beePrfb || !start || !m_successBeeObj) {
        engine::Log::Warning("GcSettlementDialog: no bee, start point or landing spot; the show skips the flight");
        // The show goes on without the flight; if the chain broke here, the continue button would
        // never appear.
        OnBeeArrived(showing_);
        return;
    }
    GameObject* bee = GameObject::Instantiate(m_beePrfb.Get(), m_beeParentTrm.Get());
    m_beeCopy = bee;
    bee->SetActive(true);
    engine::Transform* t = bee->GetTransform();
    t->SetLocalScale(Vec3(0.5f, 0.5f, 0.5f));
    t->SetPosition(start->GetTransform()->Position());
    engine::Tweens::To([t] { return t->LocalScale(); }, [t](Vec3 s) { t->SetLocalScale(s); },
                       Vec3(1.5f, 1.5f, 1.5f), m_beeFlyTime)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(bee);
    const int showing = showing_;
    // Scale and move share duration and easing, so the bee reaches full size as it lands; the
    // callback hangs on the move alone and so runs once.
    MoveWorld(t, m_successBeeObj->GetTransform()->Position(), m_beeFlyTime)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(bee)
        .OnComplete([self = engine::Ref<GcSettlementDialog>(this), showing] {
            if (self) self->OnBeeArrived(showing);
        });
}

bool GcSettlementDialog::StillShowing(int showing) const {
    // showing_ goes up on opening and again in Leave, so a number kept from one showing no longer
    // matches once that showing has ended, even if the dialog is open again.
    return showing == showing_ && m_openCount > 0 && GetGameObject()->ActiveInHierarchy();
}

void GcSettlementDialog::OnBeeArrived(int showing) {
    if (StillShowing(showing)) StartRoutine(ShowSuccessEff());
}

engine::Routine GcSettlementDialog::ShowSuccessEff() {
    co_await engine::WaitForSeconds(0.6f);
    Activate(m_successObj, true);
    if (GameObject* one = ChildOf(m_successObj, 1)) one->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (GameObject* two = ChildOf(m_successObj, 2)) two->SetActive(true);
    // Held by UTC milliseconds, 2000 after the last success piece. With the waits before it, the
    // score comes about 3.6 s after the bee lands.
    const double end = CommonUtil::GetUtcMilliseconds() + kSuccessHoldMs;
    while (CommonUtil::GetUtcMilliseconds() < end) co_await engine::NextFrame();
    ShowScoreEff();
}

void GcSettlementDialog::ShowScoreEff() {
    Activate(m_scoreObj, true);
    if (GameObject* drop = ChildOf(m_scoreObj, 0)) {
        engine::Transform* t = drop->GetTransform();
        const Vec3 rest = t->Position();
        drop->SetActive(true);
        const float from = m_titleText ? m_titleText->GetTransform()->Position().y : rest.y;
        // Only the height is tweened: the piece starts level with the title and moves to the y it
        // had, with x and z untouched.
        t->SetPosition({rest.x, from, rest.z});
        engine::Tweens::To([t] { return t->Position().y; },
                           [t](float y) {
                               const Vec3 p = t->Position();
                               t->SetPosition({p.x, y, p.z});
                           },
                           rest.y, 1.0f)
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(drop);
    }
    GameObject* badge = ChildOf(m_scoreObj, 1);
    if (!badge) {
        OnScoreBadgeTurned(showing_);
        return;
    }
    engine::Transform* t = badge->GetTransform();
    t->SetLocalScale(Vec3(0, 0, 0));
    t->SetLocalEulerAngles(Vec3(0, 0, 0));
    badge->SetActive(true);
    engine::Tweens::To([t] { return t->LocalScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, Vec3(1, 1, 1), 1.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(badge);
    const int showing = showing_;
    engine::Tweens::Rotate([t] { return t->LocalEulerAngles(); }, [t](Vec3 e) { t->SetLocalEulerAngles(e); },
                           Vec3(0, 0, 180), 1.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(badge)
        .OnComplete([self = engine::Ref<GcSettlementDialog>(this), showing] {
            if (self) self->OnScoreBadgeTurned(showing);
        });
}

void GcSettlementDialog::OnScoreBadgeTurned(int showing) {
    if (!StillShowing(showing)) return;
    if (GameObject* two = ChildOf(m_scoreObj, 2)) two->SetActive(true);
    StartRoutine(ShowScoreCount());
}

engine::Routine GcSettlementDialog::ShowScoreCount() {
    // From the value on show (the opening's "0"), so a total of 0 never
    // shows a 1 on its way there.
    const double from = m_scoreText ? ShownNumber(m_scoreText->GetText()) : 0.0;
    const double end = CommonUtil::GetUtcMilliseconds() + kCountMs;
    for (;;) {
        const double now = CommonUtil::GetUtcMilliseconds();
        GameController* game = GameController::Instance();
        // The gain isn't in GamePoints yet, so it is added for display. From 0 with 100 points and
        // a gain of 20, the text shows 60 after 500 ms and 120 at the end.
        const int target = (game ? game->GamePoints : 0) + m_gainPoints;
        const double t = std::clamp(1.0 - (end - now) / kCountMs, 0.0, 1.0);
        const double value = from + (target - from) * t;
        if (m_scoreText) m_scoreText->SetText(std::to_string(static_cast<int>(value)));
        // Left only after the text is written: at `end` t is 1, so the exact total is the last
        // value shown.
        if (now >= end) break;
        co_await engine::NextFrame();
    }
    Activate(m_btnContinueObj, true);
}

void GcSettlementDialog::Leave() {
    if (m_beeCopy) {
        m_beeCopy->SetActive(false);
        GameObject::Destroy(m_beeCopy.Get());
        m_beeCopy = nullptr;
    }
    // Stops a success or count routine still under way, which would otherwise go on showing pieces
    // after the close.
    StopAllRoutines();
    // The drop and the badge stop where they are; the next showing resets them.
    engine::TweenManager::Instance().Kill(ChildOf(m_scoreObj, 0));
    engine::TweenManager::Instance().Kill(ChildOf(m_scoreObj, 1));
    m_openCount = 0;
    ++showing_;
    CloseDialog();
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->CloseGcGame();
}

void GcSettlementDialog::OnClickPlayOn() {
    if (m_openCount <= 0) return;
    GameController* game = GameController::Instance();
    // Leave sets m_openCount to 0, so a second press returns above and the gain is added once. The
    // save comes after Leave, so what closing the level changes is written too.
    if (game) game->GamePoints += m_gainPoints;
    Leave();
    // The points are in the puzzle save, the advanced place in the user data:
    // both land now, so a kill before the next pause loses neither.
    gc_end::SaveUserDataAndPuzzleNow();
}

void GcSettlementDialog::OnClickClose() {
    if (m_openCount <= 0) return;
    // The award is forfeited on purpose.
    Leave();
}

void GcSettlementDialog::OnBackKey() {
    // The back key acts only while the close button is visible, and then forfeits the gain like a
    // press on it.
    if (m_btnCloseObj && m_btnCloseObj->ActiveInHierarchy()) OnClickClose();
}

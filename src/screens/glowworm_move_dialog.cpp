/*
 * Sends glowworms flying over the board from word to word. LoadData resets the glowworms, fetches
 * the target words and schedules one delayed launch per flying glowworm. From there each flight is
 * a chain of callbacks: LaunchGlowworm starts a leg through FlyTo, whose arrival calls
 * OnGlowwormAtWordStart, which starts the second leg, whose arrival calls OnGlowwormAtWordEnd. The
 * steps share m_targetWords and flying_, so both must stay as LoadData left them until the run
 * ends.
 */
#include "screens/glowworm_move_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "puzzle/game_controller.h"
#include "shell/game_screen_dialog.h"

namespace {

// Degrees per radian, negated: atan2(x, y) grows clockwise from up, while a positive z turn goes
// counterclockwise.
constexpr float kRadiansToTurn = -57.29578f;

engine::RectTransform* CellRect(const DataStruct::SceneObject& cell) {
    return cell ? cell->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

engine::GameObject* GlowwormMoveDialog::Glowworm(int k) const {
    // The index is not checked here, so k must lie in 0..2; callers take it from loops bounded by
    // kMaxGlowworms or flying_.
    const engine::Ref<engine::GameObject>* glowworms[] = {&m_gwmObj1, &m_gwmObj2, &m_gwmObj3};
    return glowworms[k]->Get();
}

engine::Ref<engine::RectTransform>& GlowwormMoveDialog::WordStart(int k) {
    engine::Ref<engine::RectTransform>* rects[] = {&m_wordStart1, &m_wordStart2, &m_wordStart3};
    return *rects[k];
}

engine::Ref<engine::RectTransform>& GlowwormMoveDialog::WordEnd(int k) {
    engine::Ref<engine::RectTransform>* rects[] = {&m_wordEnd1, &m_wordEnd2, &m_wordEnd3};
    return *rects[k];
}

void GlowwormMoveDialog::LoadData() {
    GetGameObject()->SetActive(true);
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    m_glowwormCount = hub && hub->m_lvExceedFourBoardNum >= 3 ? 3 : 2;
    GameController* game = GameController::Instance();
    m_targetWords = game ? game->GetGlowwormBoards(m_glowwormCount) : std::vector<DataStruct::GlowwormBoardData>{};
    // One glowworm per target word: without its word a glowworm has nowhere to go.
    flying_ = std::min<int>(m_glowwormCount, static_cast<int>(m_targetWords.size()));
    // Visits all three slots, not just the flying ones, so a third glowworm from an earlier run is
    // hidden when two fly now.
    for (int k = 0; k < kMaxGlowworms; ++k) {
        engine::GameObject* glowworm = Glowworm(k);
        if (!glowworm) continue;
        if (k >= flying_) {
            glowworm->SetActive(false);
            continue;
        }
        // An earlier run leaves the glowworm at its last target, and StartRotate adds to the
        // present angle, so both are zeroed.
        glowworm->GetTransform()->SetLocalPosition({0, 0, 0});
        glowworm->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        glowworm->SetActive(true);
    }
    // With no flight there is no arrival to hide the container later.
    if (flying_ == 0) {
        GetGameObject()->SetActive(false);
        return;
    }
    for (int k = 0; k < flying_; ++k)
        Invoke("LaunchGlowworm" + std::to_string(k + 1), [this, k] { LaunchGlowworm(k); },
               kFirstLaunch + kLaunchGap * static_cast<float>(k));
}

void GlowwormMoveDialog::StartRotate(engine::GameObject* glowworm, engine::Vec3 worldPosition) {
    if (!glowworm) return;
    engine::Transform* t = glowworm->GetTransform();
    // In the glowworm's own space the present turn is already accounted for, so the angle is a
    // difference to add. A target at local (1, 0) gives atan2(1, 0) = 90 degrees, negated to -90,
    // which swings up onto it.
    const engine::Vec3 p = t->InverseTransformPoint(worldPosition);
    const float degrees = std::atan2(p.x, p.y) * kRadiansToTurn;
    // About its own z axis, on top of the turn it has.
    t->SetLocalEulerAngles(t->LocalEulerAngles() + engine::Vec3{0, 0, degrees});
}

void GlowwormMoveDialog::LaunchGlowworm(int k) {
    if (k >= static_cast<int>(m_targetWords.size())) return;
    const DataStruct::GlowwormBoardData& target = m_targetWords[k];
    WordStart(k) = CellRect(target.m_startCellObj);
    WordEnd(k) = CellRect(target.m_endCellObj);
    FlyTo(k, WordStart(k).Get(), &GlowwormMoveDialog::OnGlowwormAtWordStart);
}

void GlowwormMoveDialog::OnGlowwormAtWordStart(int k) {
    if (GameController* game = GameController::Instance(); game && k < static_cast<int>(m_targetWords.size()))
        game->StarGlowwormBoarsEff(m_targetWords[k].m_word);
    FlyTo(k, WordEnd(k).Get(), &GlowwormMoveDialog::OnGlowwormAtWordEnd);
}

void GlowwormMoveDialog::OnGlowwormAtWordEnd(int k) {
    if (engine::GameObject* glowworm = Glowworm(k)) glowworm->SetActive(false);
    // Legs take equal time, so the glowworm launched last arrives last: k = 2 when three fly.
    if (k + 1 == flying_) GetGameObject()->SetActive(false);
}

void GlowwormMoveDialog::FlyTo(int k, engine::RectTransform* target, void (GlowwormMoveDialog::*arrived)(int)) {
    engine::GameObject* glowworm = Glowworm(k);
    if (!glowworm || !target) {
        // A cell gone from the board: the glowworm ends its flight here.
        OnGlowwormAtWordEnd(k);
        return;
    }
    // Read now: a target that moves during the leg is not followed.
    const engine::Vec3 to = target->Position();
    StartRotate(glowworm, to);
    engine::Transform* t = glowworm->GetTransform();
    // The completion may come after the dialog is gone, so it checks this reference before calling
    // the next step.
    engine::Ref<GlowwormMoveDialog> self(this);
    engine::Tweens::To([t] { return t->Position(); }, [t](engine::Vec3 p) { t->SetPosition(p); }, to, m_flightTime)
        .SetTarget(glowworm)
        .OnComplete([self, arrived, k] {
            if (self) (self.Get()->*arrived)(k);
        });
}

// The letters the bees give away: the first letter of the word a lower-half
// bee lands on, and up to two letters of other words sent out by an
// upper-half bee as it leaves for the top bar.

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween_shortcuts.h"
#include "puzzle/level_data.h"
#include "puzzle/level_save_data.h"
#include "puzzle/level_word.h"
#include "secondmode/gc_move_dialog.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHideEffectsDelay = 0.1f;
constexpr size_t kMostCollectLetters = 2;

}  // namespace

bool GcMoveDialog::LetterShown(Cell cell) const {
    if (!m_level.m_gcLevelSaveData) return true;
    const char16_t* letter = m_level.m_gcLevelSaveData->Cell(cell.x, cell.y);
    // Off the grid counts as shown: nothing to reveal there.
    return !letter || *letter != LevelSaveData::kHidden;
}

void GcMoveDialog::ShowBeeLetters(int row, int col) {
    if (!m_level.m_gcLevelData) return;
    int index = 0;
    const LevelWord* word = m_level.m_gcLevelData->GetWordAtCell(row, col, index);
    if (!word) return;
    const Cell first{word->StartRow(), word->StartCol()};
    if (!LetterShown(first) && !CheckIsBeeLetter(first)) Board().ShowLetter(m_level, *word, 0);
}

std::vector<GcMoveDialog::Cell> GcMoveDialog::ShowBeeCollectLetter(int row, int col) {
    if (!m_level.m_gcLevelData) return {};
    int index = 0;
    const LevelWord* word = m_level.m_gcLevelData->GetWordAtCell(row, col, index);
    return word ? GetBeeCollectLetter(*word) : std::vector<Cell>{};
}

std::vector<GcMoveDialog::Cell> GcMoveDialog::GetBeeCollectLetter(const LevelWord& word) {
    std::vector<Cell> cells;
    if (!m_level.m_gcLevelData) return cells;
    for (const auto& other : m_level.m_gcLevelData->Words()) {
        if (cells.size() >= kMostCollectLetters) break;
        if (!other || other.get() == &word) continue;
        // The end row and column are left out of the draw (a one-cell span draws its start).
        const Cell drawn{engine::Random::Range(other->StartRow(), other->EndRow()),
                         engine::Random::Range(other->StartCol(), other->EndCol())};
        if (!LetterShown(drawn)) cells.push_back(drawn);
    }
    return cells;
}

void GcMoveDialog::ShowBeeCloLetterEff(Cell from, Cell to) {
    engine::GameObject* fromObj = Board().BoardAt(from);
    engine::GameObject* toObj = Board().BoardAt(to);
    if (!m_showBeeLetEffPrfb || !fromObj || !toObj) return;
    engine::GameObject* effect = engine::GameObject::Instantiate(m_showBeeLetEffPrfb.Get(), GetGameObject());
    effect->SetActive(true);
    engine::Transform* t = effect->GetTransform();
    const engine::Vec3 start = fromObj->GetTransform()->Position();
    const engine::Vec3 end = toObj->GetTransform()->Position();
    t->SetPosition(start);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, GetLineAngle(start, end)});
    m_curEffObj = effect;
    m_effObjs.emplace_back(effect);
    engine::Ref<GcMoveDialog> self(this);
    const int round = m_round;
    Fly(effect, end, m_effMoveSeconds, [self, to, round] {
        if (self) self->OnLetterEffectReached(to, round);
    });
}

void GcMoveDialog::OnLetterEffectReached(Cell to, int round) {
    if (round != m_round) return;
    Invoke("HideLetterEffects", [this] { HideLetterEffects(); }, kHideEffectsDelay);
    if (!m_level.m_gcLevelData) return;
    int index = 0;
    const LevelWord* word = m_level.m_gcLevelData->GetWordAtCell(to.x, to.y, index);
    // A letter shown meanwhile (a found word) is not shown again.
    if (word && !LetterShown(to)) Board().ShowLetter(m_level, *word, index);
}

void GcMoveDialog::HideLetterEffects() {
    for (auto& effect : m_effObjs)
        if (effect) effect->SetActive(false);
}

float GcMoveDialog::GetLineAngle(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // One point twice has no direction; the effect keeps its own.
    if (!(length > 0)) return 0;
    if (dy == 0 && dx < 0) return 180;
    const float angle = 180.0f / (kPi / std::acos(std::clamp(dx / length, -1.0f, 1.0f)));
    return dy < 0 ? -angle : angle;
}

/*
 * Builds the wheel's tiles for a level, shuffles them, and turns pointer samples into a selected
 * word. Initialize has to run first, because it creates the tile pool that Setup and Scramble
 * check for. Setup takes the letters and colour out of a level and goes through SetupLetters and
 * CreateLetters to PlaceLetters, which Scramble also uses, with animation. Pointer events meet in
 * HandlePointer, which sweeps the path since the last sample and selects tiles through
 * SelectLetter. The state and the scrambling flag keep the two halves apart: tiles are not placed
 * during a selection, and nothing is selected during a shuffle.
 */
#include "puzzle/letter_wheel.h"

#include <algorithm>
#include <cmath>

#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine_waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/common_util.h"
#include "guide/new_user_guide.h"
#include "puzzle/active_level.h"
#include "puzzle/game_controller.h"
#include "puzzle/puzzle_text.h"
#include "shell/sound_controller.h"
#include "ui/lumora_ui_animation.h"
#include "ui/vector_rotate_util.h"

using engine::Vec2;

namespace {

// Shared by the tile animations and the wait in AnimateLetters, so that the scrambling flag drops
// when the tiles arrive.
constexpr float kShuffleSeconds = 0.35f;

// A zero vector comes back as zero instead of being divided by its length.
Vec2 Normalized(Vec2 v) {
    float length = v.Length();
    return length > 0 ? v / length : Vec2{0, 0};
}

// How far along a->b (0 at a, 1 at b) the point first comes within
// `radius` of `centre`; none when it never does.
std::optional<float> FirstReach(Vec2 a, Vec2 b, Vec2 centre, float radius) {
    // A press passes the same point as a and b, so it is decided here: the quadratic below needs a
    // path with length.
    if (Vec2::Distance(a, centre) <= radius) return 0.0f;
    Vec2 d = b - a, f = a - centre;
    float dd = Vec2::Dot(d, d);
    if (dd > 0) {
        // Solves |f + t*d| = radius for t, with half standing for half the linear coefficient. For
        // a = (0,0), b = (10,0), centre = (6,0) and radius 2: dd = 100, half = -60, disc = 3600 -
        // 100 * 32 = 400, so t = (60 - 20) / 100 = 0.4, the point (4,0). A negative disc means
        // that the line misses the circle.
        float half = Vec2::Dot(f, d);
        float disc = half * half - dd * (Vec2::Dot(f, f) - radius * radius);
        if (disc >= 0) {
            // The smaller root is where the path enters the circle; the larger is where it leaves.
            // Since a lies outside, a negative t puts the circle behind the start, and a t above 1
            // puts the entry past b.
            float t = (-half - std::sqrt(disc)) / dd;
            if (t >= 0 && t <= 1) return t;
        }
    }
    // Rounding must not miss a tile the segment ends on.
    if (Vec2::Distance(b, centre) <= radius) return 1.0f;
    return std::nullopt;
}

}  // namespace

void LetterWheel::Initialize() {
    engine::Transform* container = GameObjectPool::CreatePoolContainer(GetTransform(), "pool_container");
    if (!letterUITemplate) {
        engine::Log::Error("[LetterWheel] No letter tile template is set; set letterUITemplate before Initialize.");
    }
    // Ready and HandlePointer test whether this optional holds a value, so filling it is what
    // opens the wheel for use.
    letterUIPool_.emplace(letterUITemplate ? letterUITemplate->GetGameObject() : nullptr, 3, container);
    letterUIs_.clear();
    selectedLetterUIs_.clear();
    canvasCamera_ = nullptr;
    engine::Canvas* canvas = CommonUtil::FindParentCanvas(GetTransform());
    // In the other render modes the camera stays null, and HandlePointer passes that null to the
    // point conversion.
    if (canvas && canvas->EffectiveMode() == engine::RenderMode::ScreenSpaceCamera)
        canvasCamera_ = canvas->EffectiveCamera();
}

bool LetterWheel::Ready(const char* operation) const {
    if (letterUIPool_) return true;
    engine::Log::Error(std::string("[LetterWheel] ") + operation + " before Initialize; call Initialize once first.");
    return false;
}

bool LetterWheel::GuideRunning() {
    UserDataContainer* data = UserDataContainer::Instance();
    return data && data->m_showGuideMark;
}

void LetterWheel::Setup(const ActiveLevel& level) {
    if (!Ready("Setup")) return;
    // A level without data gives an empty string and so a wheel without tiles; a missing pack
    // gives white.
    std::string letters = level.levelData ? level.levelData->Letters() : std::string();
    SetupLetters(letters, level.packInfo ? level.packInfo->color : engine::Color::White());
}

void LetterWheel::Setup(const DataStruct::GcActiveLevel& level) {
    if (!Ready("Setup")) return;
    std::string letters = level.m_gcLevelData ? level.m_gcLevelData->Letters() : std::string();
    SetupLetters(letters, level.m_gcPackInfo ? level.m_gcPackInfo->m_color : engine::Color::White());
}

// The order matters: the old tiles go back to the pool before new ones are drawn, and the wheel is
// resized before CreateLetters, because the circle's radius is taken from the wheel's size.
void LetterWheel::SetupLetters(const std::string& letters, engine::Color color) {
    ClearLetters();
    if (uiLine) uiLine->SetColor(color);
    // The count comes from the same split that CreateLetters makes its tiles from, not from the
    // string's length in bytes.
    std::vector<std::string> characters = PuzzleText::SplitCharacters(letters);
    std::optional<ScaleInfo> info = GetScaleInfo(static_cast<int>(characters.size()));
    if (info && RectT()) {
        // An entry that leaves the size at its default of 0 lands in the warning too. NaN already
        // fails the comparison; isfinite is there for infinity.
        if (info->rectTransformSize > 0 && std::isfinite(info->rectTransformSize))
            RectT()->SetSizeDelta({info->rectTransformSize, info->rectTransformSize});
        else
            engine::Log::Warning("[LetterWheel] A scale entry's rectTransformSize is not a positive number; "
                                 "the wheel keeps its size.");
    }
    CreateLetters(letters, color, info);
}

void LetterWheel::Scramble() {
    if (!Ready("Scramble")) return;
    PlaceLetters(true);
}

void LetterWheel::ClearLetters() {
    letterUIPool_->ReturnAllObjectsToPool();
    letterUIs_.clear();
    selectedLetterUIs_.clear();
}

// The first of several entries with the same count wins. With entries for 3, 4 and 5 letters in
// that order, 7 letters get the entry for 5.
std::optional<LetterWheel::ScaleInfo> LetterWheel::GetScaleInfo(int letterCount) const {
    for (const ScaleInfo& info : scaleInfos)
        if (info.letterCount == letterCount) return info;
    if (scaleInfos.empty()) return std::nullopt;
    return scaleInfos.back();
}

void LetterWheel::CreateLetters(const std::string& letters, engine::Color color,
                                const std::optional<ScaleInfo>& info) {
    float s = info ? info->letterScale : 1.0f;
    for (const std::string& character : PuzzleText::SplitCharacters(letters)) {
        LetterUI* tile = letterUIPool_->GetObject<LetterUI>(GetTransform());
        if (!tile) {
            engine::Log::Error("[LetterWheel] The tile template has no LetterUI; the wheel shows no tiles.");
            break;
        }
        if (tile->letterText) {
            tile->letterText->SetText(character);
            tile->letterText->SetColor(normalTextColor);
        }
        if (tile->selectedIndicator) tile->selectedIndicator->SetColor(color);
        tile->GetTransform()->SetLocalScale({s, s, 1});
        letterUIs_.emplace_back(tile);
    }
    PlaceLetters(false);
}

// Spreads the points evenly, starting from (0, r). The smaller side sets the radius: 4 letters on
// a 300 by 200 wheel get r = 100 and steps of 90 degrees, the first at (0,100).
std::vector<Vec2> LetterWheel::GetCirclePositions(int count) const {
    std::vector<Vec2> out;
    engine::RectTransform* rt = RectT();
    if (!rt || count <= 0) return out;
    Vec2 size = rt->Size();
    float r = 0.5f * std::min(size.x, size.y);
    float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        out.push_back(Normalized(VectorRotateUtil::Rotate({0, 1}, step * static_cast<float>(i))) * r);
    return out;
}

std::vector<Vec2> LetterWheel::GetShuffledPositions() const {
    int n = static_cast<int>(letterUIs_.size());
    std::vector<Vec2> p = GetCirclePositions(n);
    // While the guide runs, the tiles keep the level's letter order. The size check also protects
    // the draw from 1 to n below, which needs a second slot.
    if (n < 2 || GuideRunning()) return p;
    // Swapping only permutes the slots, so each is still used exactly once, and p[i] is the slot
    // of tile i.
    for (int i = 0; i < 10 * n; ++i) {
        int a = engine::Random::Range(0, n);
        int b = engine::Random::Range(0, n);
        std::swap(p[size_t(a)], p[size_t(b)]);
    }
    // The first tile always moves, so a shuffle never looks like nothing.
    if (LetterUI* first = letterUIs_[0].Get()) {
        Vec2 current = engine::RectOf(first->GetGameObject())->AnchoredPosition();
        // The draw starts at 1 so that slot 0 is not swapped with itself.
        if (Vec2::Distance(p[0], current) < 1.0f) std::swap(p[0], p[size_t(engine::Random::Range(1, n))]);
    }
    return p;
}

void LetterWheel::PlaceLetters(bool animate) {
    // The line is built from tile positions at the moment of selection, so moving tiles then would
    // leave it at their old places. A second shuffle would animate the same tiles against the
    // first.
    if (state_ == LetterWheelState::Selecting || isScrambling_) return;
    std::vector<Vec2> p = GetShuffledPositions();
    if (animate) {
        StartRoutine(AnimateLetters(std::move(p)));
        return;
    }
    NewUserGuide* guide = nullptr;
    if (GuideRunning()) {
        GameController* controller = GameController::Instance();
        // The guide's markers are used only while no level numbered above 0 has been completed.
        if (controller && controller->LastCompletedLevelNumber() <= 0) guide = NewUserGuide::GetInstance();
    }
    for (size_t i = 0; i < letterUIs_.size() && i < p.size(); ++i) {
        if (guide) {
            if (i < guide->m_stepOnePoinRrecTrs.size() && guide->m_stepOnePoinRrecTrs[i])
                guide->m_stepOnePoinRrecTrs[i]->SetAnchoredPosition(p[i]);
            else
                engine::Log::Warning("[LetterWheel] The guide has fewer step markers than the level has letters; "
                                     "give it one marker per letter.");
        }
        if (LetterUI* tile = letterUIs_[i].Get()) tile->RectT()->SetAnchoredPosition(p[i]);
    }
    // Comes after the loop so that the markers already stand at their tiles' places.
    if (guide) guide->CheckGuideStep();
}

// Takes the positions by value so that the coroutine owns them and does not depend on the caller's
// local vector.
engine::Routine LetterWheel::AnimateLetters(std::vector<Vec2> positions) {
    isScrambling_ = true;
    for (size_t i = 0; i < letterUIs_.size() && i < positions.size(); ++i) {
        LetterUI* tile = letterUIs_[i].Get();
        if (!tile) continue;
        using Style = Lumora::UIAnimation::UIAnimationStyle;
        // Both axes run with the same length and easing, so a tile travels in a straight line.
        if (auto* x = Lumora::UIAnimation::PositionX(tile->RectT(), positions[i].x, kShuffleSeconds)) {
            x->style = Style::EaseOut;
            x->Play();
        }
        if (auto* y = Lumora::UIAnimation::PositionY(tile->RectT(), positions[i].y, kShuffleSeconds)) {
            y->style = Style::EaseOut;
            y->Play();
        }
    }
    co_await engine::WaitForSeconds(kShuffleSeconds);
    isScrambling_ = false;
}

void LetterWheel::OnPointerDown(engine::PointerEventData& eventData) {
    state_ = LetterWheelState::Selecting;
    // Without a last point, HandlePointer starts the path at the press itself, so nothing is swept
    // from where the previous drag ended.
    lastPoint_.reset();
    HandlePointer(eventData.position);
}

void LetterWheel::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // Every move counts from the press on; a threshold would drop the first.
    eventData.useDragThreshold = false;
}

void LetterWheel::OnDrag(engine::PointerEventData& eventData) { HandlePointer(eventData.position); }

void LetterWheel::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // Set to Idle before the listeners run, so that one that sets up or scrambles the wheel is not
    // turned away by PlaceLetters.
    state_ = LetterWheelState::Idle;
    lastPoint_.reset();
    // Read before ResetSelection empties the list it is built from. An empty word is not reported,
    // but the selection is still cleared.
    std::string word = GetSelectedWord();
    if (OnWordSelected.HasListeners() && !word.empty()) OnWordSelected.Raise(word);
    ResetSelection();
}

void LetterWheel::HandlePointer(Vec2 screenPoint) {
    // Input before Initialize is dropped without the error that Ready would log.
    if (!letterUIPool_) return;
    Vec2 local{0, 0};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(RectT(), screenPoint, canvasCamera_.Get(),
                                                                         local))
        local = {0, 0};
    // The path walked while the tiles shuffle is not swept afterwards.
    Vec2 from = lastPoint_.value_or(local);
    lastPoint_ = local;
    if (isScrambling_) return;
    SelectLettersInRange(from, local);
    if (lineFollowsFinger) UpdateLineToFinger(local);
}

void LetterWheel::SelectLettersInRange(Vec2 from, Vec2 to) {
    // Between two pointer samples the finger crossed every tile its path
    // comes within reach of: they join in the order reached along it, and
    // tiles reached at the same point in list order.
    struct Reach {
        float along;
        engine::Ref<LetterUI> tile;
    };
    std::vector<Reach> reached;
    for (const auto& ref : letterUIs_) {
        LetterUI* tile = ref.Get();
        if (!tile || IsSelected(tile)) continue;
        if (auto along = FirstReach(from, to, tile->RectT()->AnchoredPosition(), selectThreshold))
            reached.push_back({*along, ref});
    }
    // At a press every reached tile has along = 0, so the stable sort is what keeps list order
    // there.
    std::stable_sort(reached.begin(), reached.end(), [](const Reach& a, const Reach& b) { return a.along < b.along; });
    // Selecting runs listeners, which may change the tiles.
    for (const Reach& r : reached)
        if (LetterUI* tile = r.tile.Get(); tile && !IsSelected(tile)) SelectLetter(tile);
}

// Compares tiles, not letters, so two tiles showing the same letter can both join a word.
bool LetterWheel::IsSelected(const LetterUI* tile) const {
    for (const auto& s : selectedLetterUIs_)
        if (s.Get() == tile) return true;
    return false;
}

void LetterWheel::SelectLetter(LetterUI* tile) {
    // Comes first because the line and the reported word are both built from this list. Duplicates
    // are not checked here; the caller does that with IsSelected.
    selectedLetterUIs_.emplace_back(tile);
    if (tile->selectedIndicator) tile->selectedIndicator->GetGameObject()->SetActive(true);
    UpdateLine();
    if (OnSelectedLettersUpdated.HasListeners()) OnSelectedLettersUpdated.Raise(GetSelectedWord());
    if (SoundController* sound = SoundController::GetInstance()) sound->PlaySound("letter-selected");
}

std::vector<Vec2> LetterWheel::GetSelectedLetterPositions() const {
    std::vector<Vec2> out;
    for (const auto& ref : selectedLetterUIs_)
        if (LetterUI* tile = ref.Get()) out.push_back(tile->RectT()->AnchoredPosition());
    return out;
}

void LetterWheel::UpdateLine() {
    if (uiLine) uiLine->SetPoints(GetSelectedLetterPositions());
}

void LetterWheel::UpdateLineToFinger(Vec2 localPoint) {
    std::vector<Vec2> points = GetSelectedLetterPositions();
    // The loose end is drawn only once the finger is beyond the last tile's reach: with a
    // threshold of 40, a finger 30 away leaves the line ending on the tile.
    if (!points.empty() && Vec2::Distance(points.back(), localPoint) > selectThreshold) points.push_back(localPoint);
    if (uiLine) uiLine->SetPoints(points);
}

std::string LetterWheel::GetSelectedWord() const {
    std::string word;
    for (const auto& ref : selectedLetterUIs_)
        if (LetterUI* tile = ref.Get(); tile && tile->letterText) word += tile->letterText->GetText();
    return word;
}

void LetterWheel::ResetSelection() {
    for (const auto& ref : selectedLetterUIs_) {
        LetterUI* tile = ref.Get();
        if (!tile) continue;
        if (tile->letterText) tile->letterText->SetColor(normalTextColor);
        if (tile->selectedIndicator) tile->selectedIndicator->GetGameObject()->SetActive(false);
    }
    selectedLetterUIs_.clear();
    // With the list now empty, this hands the line no points.
    UpdateLine();
}

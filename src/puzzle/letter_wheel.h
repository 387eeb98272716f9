#pragma once
// LetterWheel: the puzzle's input. The level's letters stand as tiles on a
// circle; a press and a drag select every tile the finger's path comes
// within selectThreshold of, in the order reached (the path between two
// pointer samples is taken as straight), never deselecting; the finger line
// joins them. Lifting the finger reports the word and clears.
//
// Tiles are children of the wheel anchored at its pivot (the middle), so a
// tile's anchored position is its point in the wheel's local plane; the
// finger line lies in the same plane. The drag is captured by the wheel, so
// it follows a finger that leaves its rectangle.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/event_handlers.h"
#include "foundation/data_struct.h"
#include "foundation/game_object_pool.h"
#include "puzzle/letter_ui.h"
#include "puzzle/ui_line.h"
#include "ui/ui_mono_behaviour.h"

class ActiveLevel;

enum class LetterWheelState : int32_t { Idle = 0, Selecting = 1 };

// An event with any number of listeners, called in subscription order.
template <class... Args>
class WheelEvent {
public:
    using Listener = std::function<void(Args...)>;
    void Subscribe(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    bool HasListeners() const { return !listeners_.empty(); }
    void Raise(Args... args) const {
        auto listeners = listeners_;  // a listener may subscribe another
        for (auto& l : listeners) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

class LetterWheel : public UIMonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
    ENGINE_COMPONENT(LetterWheel)

public:
    struct ScaleInfo {
        int32_t letterCount = 0;
        float letterScale = 1;
        float rectTransformSize = 0;
    };

    // Scene settings.
    engine::Ref<UILine> uiLine;
    engine::Ref<LetterUI> letterUITemplate;
    float selectThreshold = 0;
    bool lineFollowsFinger = false;
    engine::Color normalTextColor = engine::Color::White();
    std::vector<ScaleInfo> scaleInfos;

    WheelEvent<const std::string&> OnWordSelected;
    WheelEvent<const std::string&> OnSelectedLettersUpdated;

    // Once, before anything else.
    void Initialize();
    void Setup(const ActiveLevel& level);
    // The second mode's entry: its level record's letters, its pack colour.
    void Setup(const DataStruct::GcActiveLevel& level);
    // The animated shuffle; ignored while selecting or shuffling.
    void Scramble();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    LetterWheelState State() const { return state_; }
    bool IsScrambling() const { return isScrambling_; }
    const std::vector<engine::Ref<LetterUI>>& LetterUIs() const { return letterUIs_; }
    const std::vector<engine::Ref<LetterUI>>& SelectedLetterUIs() const { return selectedLetterUIs_; }
    std::string GetSelectedWord() const;
    // The entry for n letters, else the last entry, else none.
    std::optional<ScaleInfo> GetScaleInfo(int letterCount) const;
    std::vector<engine::Vec2> GetCirclePositions(int count) const;
    const GameObjectPool* LetterUIPool() const { return letterUIPool_ ? &*letterUIPool_ : nullptr; }

protected:
    bool WantsUpdates() const override { return false; }

private:
    void SetupLetters(const std::string& letters, engine::Color color);
    void ClearLetters();
    void CreateLetters(const std::string& letters, engine::Color color, const std::optional<ScaleInfo>& info);
    std::vector<engine::Vec2> GetShuffledPositions() const;
    void PlaceLetters(bool animate);
    engine::Routine AnimateLetters(std::vector<engine::Vec2> positions);
    void HandlePointer(engine::Vec2 screenPoint);
    // Selects the tiles the finger reached between two samples (equal at the press).
    void SelectLettersInRange(engine::Vec2 from, engine::Vec2 to);
    bool IsSelected(const LetterUI* tile) const;
    void SelectLetter(LetterUI* tile);
    std::vector<engine::Vec2> GetSelectedLetterPositions() const;
    void UpdateLine();
    void UpdateLineToFinger(engine::Vec2 localPoint);
    void ResetSelection();
    bool Ready(const char* operation) const;
    static bool GuideRunning();

    std::optional<GameObjectPool> letterUIPool_;
    std::vector<engine::Ref<LetterUI>> letterUIs_;
    std::vector<engine::Ref<LetterUI>> selectedLetterUIs_;
    LetterWheelState state_ = LetterWheelState::Idle;
    bool isScrambling_ = false;
    engine::Ref<engine::Camera> canvasCamera_;
    // The finger's last point in the wheel's plane while it is down.
    std::optional<engine::Vec2> lastPoint_;
};

#pragma once
// SequenceCore: a timeline of nested tweens and callbacks. Its position is
// the sequence's own (eased) time; every nested tween is moved to that time
// minus its start, and callbacks fire when the position crosses them, in
// either direction (yoyo loops run the timeline backwards).

#include <functional>
#include <limits>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    bool IsSequence() const override { return true; }
    void ForEachChild(const std::function<void(TweenCore&)>& visit) override;

    // Builders; each warns and returns false when the sequence or the tween
    // cannot take part (see CanAdopt). `action` names the call in warnings.
    bool Append(TweenCore& child);
    bool Join(TweenCore& child);
    bool Insert(double atTime, TweenCore& child, const char* action = "Insert");
    bool Prepend(TweenCore& child);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool InsertCallback(double atTime, std::function<void()> callback, const char* action = "InsertCallback");
    bool AppendCallback(std::function<void()> callback);

protected:
    void Begin() override;
    void Render(double shown, float fraction) override;
    void RestartLoop() override;
    void ShowStart() override { RestartLoop(); }

private:
    struct Entry {
        double time;
        TweenCore* tween;  // null for a callback
        std::function<void()> callback;
    };

    bool Editable(const char* action) const;
    bool CanAdopt(const TweenCore& child, const char* action) const;
    void Place(double atTime, TweenCore& child);
    void Shift(double seconds);

    static constexpr double kNotPlayed = -std::numeric_limits<double>::infinity();

    std::vector<Entry> entries_;
    double lastPlaced_ = 0;  // where the last placed tween starts, for Join
    double playhead_ = kNotPlayed;
};

}  // namespace engine::detail

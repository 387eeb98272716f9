/*
 * Builds a timeline of entries and plays it by moving nested tweens and firing callbacks. Builder
 * calls check their input, then add an entry or shift the existing ones while keeping the duration
 * long enough to cover them. The first Goto closes the sequence to edits, Begin sorts the entries
 * once, and Render then walks them at each step, comparing the new position with playhead_ to find
 * the callbacks that were crossed.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine::detail {
namespace {

void Refuse(const char* action, const char* advice) {
    Log::Warning(std::string("Sequence.") + action + ": " + advice + "; the call was ignored.");
}

// NaN fails the first comparison and infinity the second, so neither can become an entry time.
bool ValidTime(double seconds, const char* action) {
    if (seconds >= 0 && std::isfinite(seconds)) return true;
    Refuse(action, "pass a time of zero seconds or more");
    return false;
}

}  // namespace

// Sequences keep a linear timeline unless told otherwise, so inserted times
// mean seconds.
SequenceCore::SequenceCore() : TweenCore(0, Ease::Linear) {}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& visit) {
    for (Entry& e : entries_) {
        if (e.tween) visit(*e.tween);
    }
}

// Advanced() turns true on the first Goto, even during the delay. Refusing edits from then on also
// means a callback cannot grow entries_ while Render is iterating over it.
bool SequenceCore::Editable(const char* action) const {
    if (Advanced() || Parent()) {
        Refuse(action, "build a sequence before it starts playing or joins another sequence");
        return false;
    }
    return true;
}

bool SequenceCore::CanAdopt(const TweenCore& child, const char* action) const {
    if (!Editable(action)) return false;
    // Longer cycles need no test: once B is inside A, B has a parent and Editable refuses to put A
    // into B.
    if (&child == this) {
        Refuse(action, "a sequence cannot contain itself");
        return false;
    }
    if (child.Parent()) {
        Refuse(action, "this tween is already in a sequence; a tween can be in one sequence only");
        return false;
    }
    if (child.Advanced()) {
        Refuse(action, "add a tween to a sequence right after creating it, before it starts playing");
        return false;
    }
    // An endless child would have an infinite FullDuration, leaving no finite time for the next
    // Append.
    if (child.Loops() < 0) {
        Refuse(action, "give the tween a finite loop count before adding it to a sequence");
        return false;
    }
    return true;
}

void SequenceCore::Place(double atTime, TweenCore& child) {
    entries_.push_back({atTime, &child, {}});
    child.parent_ = this;
    lastPlaced_ = atTime;
    // FullDuration includes the child's delay and loops: a 1 s tween with a 0.5 s delay and two
    // loops, placed at 2, ends at 4.5. The child refuses delay and loop changes once it has a
    // parent, so this end stays right.
    SetDuration(std::max(Duration(), atTime + child.FullDuration()));
    TweenManager::Instance().OrderChanged();
}

void SequenceCore::Shift(double seconds) {
    for (Entry& e : entries_) e.time += seconds;
    lastPlaced_ += seconds;
    SetDuration(Duration() + seconds);
}

bool SequenceCore::Append(TweenCore& child) {
    if (!CanAdopt(child, "Append")) return false;
    Place(Duration(), child);
    return true;
}

bool SequenceCore::Join(TweenCore& child) {
    if (!CanAdopt(child, "Join")) return false;
    Place(lastPlaced_, child);
    return true;
}

bool SequenceCore::Insert(double atTime, TweenCore& child, const char* action) {
    if (!ValidTime(atTime, action) || !CanAdopt(child, action)) return false;
    Place(atTime, child);
    return true;
}

bool SequenceCore::Prepend(TweenCore& child) {
    if (!CanAdopt(child, "Prepend")) return false;
    // Shift must come first, or the new child would be moved along with the others. Place then
    // sets lastPlaced_ to 0, so a following Join starts at 0 too.
    Shift(child.FullDuration());
    Place(0, child);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!ValidTime(seconds, "AppendInterval") || !Editable("AppendInterval")) return false;
    // lastPlaced_ stays put, so a Join after an interval still starts with the last placed tween.
    SetDuration(Duration() + seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!ValidTime(seconds, "PrependInterval") || !Editable("PrependInterval")) return false;
    Shift(seconds);
    return true;
}

bool SequenceCore::InsertCallback(double atTime, std::function<void()> callback, const char* action) {
    if (!ValidTime(atTime, action) || !Editable(action)) return false;
    if (!callback) {
        Refuse(action, "pass a callback that can be called");
        return false;
    }
    entries_.push_back({atTime, nullptr, std::move(callback)});
    SetDuration(std::max(Duration(), atTime));
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback), "AppendCallback");
}

void SequenceCore::Begin() {
    // Time order, and creation order among equals: later steps write last.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
}

void SequenceCore::Render(double shown, float fraction) {
    // A linear timeline uses the double directly and avoids rounding through the float fraction.
    const double position = LinearTimeline() ? shown : double(fraction) * Duration();
    const bool forward = position >= playhead_;
    const size_t count = entries_.size();
    // Backwards the order flips too, so earlier steps write last.
    for (size_t k = 0; k < count; ++k) {
        Entry& e = entries_[forward ? k : count - 1 - k];
        if (e.tween) {
            // The time may be negative or past the child's end; Goto rewinds or rests there.
            e.tween->Goto(position - e.time);
        } else if (forward ? (e.time > playhead_ && e.time <= position)
                           : (e.time >= position && e.time < playhead_)) {
            // The interval leaves out the old playhead and includes the new position. A callback
            // at 1.0 fires on 0.9 to 1.0 but not again on 1.0 to 1.1.
            e.callback();
        }
        if (Killed()) return;
    }
    playhead_ = position;
}

// Resets run from last to first so that, where tweens share a value, the earliest one's start is
// written last. kNotPlayed lies below any entry time, so callbacks at 0 fire again in the next
// loop.
void SequenceCore::RestartLoop() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween) it->tween->ResetToStart();
        if (Killed()) return;
    }
    playhead_ = kNotPlayed;
}

}  // namespace engine::detail

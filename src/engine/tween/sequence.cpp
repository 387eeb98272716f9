/*
 * Forwards builder calls made on a sequence handle to the SequenceCore that holds the timeline. A
 * call looks up its own core by id, then the nested tween's core if it takes one, and passes
 * references on, so the handle stores no timeline state. A failed lookup warns and leaves the
 * timeline as it was. The chain goes on either way, because the builders return *this.
 */
#include "engine/tween/sequence.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"

namespace engine {

using detail::SequenceCore;
using detail::TweenCore;

Sequence Sequence::Create() {
    return Sequence(TweenManager::Instance().Add(std::make_unique<SequenceCore>()));
}

// The IsSequence test is what makes the static_cast valid. A sequence that is already playing or
// nested still passes here; SequenceCore refuses the edit itself.
SequenceCore* Sequence::Editable(const char* action) const {
    TweenCore* core = Core();
    if (!core || !core->IsSequence()) {
        Log::Warning(std::string("Sequence.") + action +
                     ": this sequence was killed or has finished; build a new one.");
        return nullptr;
    }
    return static_cast<SequenceCore*>(core);
}

TweenCore* Sequence::Child(const TweenHandle& tween, const char* action) const {
    TweenCore* child = TweenManager::Instance().Find(tween.Id());
    if (!child) {
        Log::Warning(std::string("Sequence.") + action +
                     ": the tween was killed or has finished; pass a live tween.");
    }
    return child;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (SequenceCore* seq = Editable("Append")) {
        // If the tween is gone nothing is placed, so a following Join lines up with the tween
        // placed before this call.
        if (TweenCore* child = Child(tween, "Append")) seq->Append(*child);
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (SequenceCore* seq = Editable("Join")) {
        // The false result of a refusal is dropped here, since the core has already logged the
        // reason.
        if (TweenCore* child = Child(tween, "Join")) seq->Join(*child);
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (SequenceCore* seq = Editable("Insert")) {
        if (TweenCore* child = Child(tween, "Insert")) seq->Insert(atTime, *child);
    }
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    if (SequenceCore* seq = Editable("Prepend")) {
        if (TweenCore* child = Child(tween, "Prepend")) seq->Prepend(*child);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* seq = Editable("AppendInterval")) seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* seq = Editable("PrependInterval")) seq->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* seq = Editable("AppendCallback")) seq->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceCore* seq = Editable("InsertCallback")) seq->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine

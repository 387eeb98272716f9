/*
 * Keeps a queue of scripts per unit and answers from its front, falling back on the default script
 * when the unit has none.
 */
#include "platform/ad_script.h"

void AdScriptBook::Set(const std::string& unitId, AdScript script, int times) {
    std::lock_guard lock(mutex_);
    std::vector<Turn>& turns = turns_[unitId];
    // A script for good replaces everything queued for the unit.
    if (times <= 0) turns.clear();
    turns.push_back({std::move(script), times > 0 ? times : 0});
}

void AdScriptBook::SetDefault(AdScript script) {
    std::lock_guard lock(mutex_);
    default_ = std::move(script);
}

void AdScriptBook::Clear() {
    std::lock_guard lock(mutex_);
    default_ = AdScript();
    turns_.clear();
}

AdScript AdScriptBook::TakeForLoad(const std::string& unitId) {
    std::lock_guard lock(mutex_);
    auto it = turns_.find(unitId);
    if (it == turns_.end() || it->second.empty()) return default_;
    Turn& turn = it->second.front();
    // Copied before the erase below, which would leave the reference dangling.
    AdScript script = turn.script;
    // A script set for 2 loads counts down 2, 1, 0 and is erased at the second load; one that
    // starts at 0 is never used up.
    if (turn.timesLeft > 0 && --turn.timesLeft == 0) it->second.erase(it->second.begin());
    return script;
}

AdScript AdScriptBook::Peek(const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    auto it = turns_.find(unitId);
    if (it == turns_.end() || it->second.empty()) return default_;
    return it->second.front().script;
}

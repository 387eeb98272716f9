#pragma once
// ISaveable: an object that keeps its state in the puzzle save file under
// its own save id. Implemented by components, so the save manager can tell
// when one is gone.

#include <string>

#include <nlohmann/json.hpp>

class ISaveable {
public:
    virtual ~ISaveable() = default;
    // The member name in the save file; unique among registered objects.
    virtual std::string SaveId() const = 0;
    // The current state, keys in the order they were added.
    virtual nlohmann::ordered_json Save() = 0;
};

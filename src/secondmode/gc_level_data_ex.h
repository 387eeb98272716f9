#pragma once
// GcLevelDataEx: the second-mode extension of one level (items to collect,
// move limit). Declared here for the records that hold it; the second game
// mode fills it out.

class GcLevelDataEx {
public:
    virtual ~GcLevelDataEx() = default;
};

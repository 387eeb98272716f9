#pragma once
// The small key-value store the game keeps its settings and progress flags
// in: one per process, in "prefs.json" in the persistent data folder.
// Loaded on first use. A change reaches the file soon after it is made: the
// frame loop hands the values to a writer thread at most once a second, so
// a burst of changes costs one write and no frame waits on the disk. Save
// writes at once (the application saves on pause and quit). Used from the
// main thread.
//
// Values keep their type: reading a key as another type gives the default.
// A damaged file is moved aside (never over an earlier kept copy) and the
// store starts empty; one that cannot be moved stays and is not written
// over while it is there. A failed save keeps the old file and the values
// in memory, and the next Save tries again.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file now if anything changed since the last write (or
    // load). Failures are logged here too, so callers may ignore the result.
    static Result<void> Save();
    // True while a change has not reached the file yet.
    static bool HasUnsavedChanges();
    // Waits for a write the writer thread has in hand.
    static void FinishWriting();
    // True while an unusable file that could not be kept aside stands where
    // the store writes: Save leaves it alone and fails.
    static bool WritesHeldBack();
    // Where the store reads and writes; resolved on first use.
    static std::string FilePath();

    // Forgets everything in memory, saved or not; the next call loads again
    // from the persistent data folder of that moment.
    static void ResetForTesting();
};

}  // namespace engine

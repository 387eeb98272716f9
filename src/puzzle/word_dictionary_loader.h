#pragma once
// WordDictionaryLoader: turns the word list, one word per line, into the
// set of valid lower-case words on the worker thread. The controller sets
// Text before the thread starts and takes Words once IsDone answers true;
// from then on the set belongs to the main thread.

#include <memory>
#include <string>

#include "puzzle/background_job.h"
#include "puzzle/word_set.h"

class WordDictionaryLoader : public BackgroundJob {
public:
    WordDictionaryLoader() = default;

    std::string Text;
    // How many words the build wrote into the list; 0 when unknown.
    size_t ExpectedWords = 0;
    std::shared_ptr<WordSet> Words;
    // Why the list is damaged (a line no player can spell, fewer or more
    // words than the build wrote), or empty; read once IsDone answers true.
    std::string Damage;

    // Splits at line feeds; each line loses its carriage returns and outer
    // blanks and is lower-cased. Empty lines give the empty word, once.
    void LoadWords();
    // The words of the set, the empty line not counted.
    size_t WordCount() const;

protected:
    void OnStart() override { Words = std::make_shared<WordSet>(); }
    void DoStep() override { LoadWords(); }
    const char* JobName() const override { return "WordDictionaryLoader"; }
};

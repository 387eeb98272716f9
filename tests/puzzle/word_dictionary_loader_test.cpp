/*
 * Checks the path of a word list from raw text to a searchable WordSet. A loader gets its Text,
 * and ExpectedWords if the count is known, before Run(); Words and Damage are read after it is
 * done, on the same thread or after a worker has been joined. A background job that throws must
 * end as done but not finished. The WordSet tests cover its two ways in: words copied by Insert
 * and ranges of an adopted buffer by InsertView.
 */
#include "puzzle/word_dictionary_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "puzzle/word_set.h"

namespace {

std::shared_ptr<WordSet> Load(std::string text) {
    WordDictionaryLoader loader;
    loader.Text = std::move(text);
    loader.Run();
    EXPECT_TRUE(loader.IsDone());
    return loader.Words;
}

}  // namespace

TEST(WordDictionaryLoader, LinesBecomeBareLowerCaseWords) {
    auto words = Load("Apple\r\n  Banana \t\r\ncherry\r\nAPPLE\napple");
    EXPECT_TRUE(words->Contains("apple"));
    EXPECT_TRUE(words->Contains("banana"));
    EXPECT_TRUE(words->Contains("cherry"));
    // Case is folded while loading and not in Contains(), so a lookup has to pass lower case.
    EXPECT_FALSE(words->Contains("Apple"));
    EXPECT_FALSE(words->Contains("cherry\r"));
    // The same word in another case is one entry.
    EXPECT_EQ(words->Size(), 3u);
}

TEST(WordDictionaryLoader, EmptyLinesAddTheEmptyTextOnce) {
    auto words = Load("one\n\ntwo\n");
    EXPECT_TRUE(words->Contains(""));
    // The text splits into one, an empty line, two and an empty rest; the two empties are one
    // entry, which makes 3.
    EXPECT_EQ(words->Size(), 3u);
    EXPECT_EQ(Load("")->Size(), 1u);
}

TEST(WordDictionaryLoader, TellsADamagedListAndStillKeepsItsWords) {
    struct Case {
        const char* text;
        size_t expected;  // words the build wrote; 0: unknown
        const char* damage;
    } cases[] = {
        {"Apple\r\n  banana \ncherry", 3, ""},
        {"apple\nbanana\n", 0, ""},             // the empty last line is no word
        {"apple\nbanana\n", 2, ""},
        {"apple\nban\xe4na\ncherry", 0, "line 2 holds characters other than the letters a to z"},
        {"apple\n\x01\x02\nch@rry", 3, "line 2 holds"},  // the first bad line is named
        {"apple\nbanana\nche", 5, "it holds 3 words where the build wrote 5: it is cut short"},
        {"", 5, "it holds 0 words where the build wrote 5: it is cut short"},
        {"apple\nbanana\ncherry", 2, "it holds 3 words where the build wrote 2"},
    };
    for (const Case& c : cases) {
        WordDictionaryLoader loader;
        loader.Text = c.text;
        loader.ExpectedWords = c.expected;
        loader.Run();
        EXPECT_EQ(loader.Damage.substr(0, std::string(c.damage).size()), c.damage) << c.text;
        // An empty damage text matches as a prefix of anything, so an undamaged list needs this
        // exact comparison.
        if (!*c.damage) EXPECT_EQ(loader.Damage, "") << c.text;
        // The words that read still count.
        if (std::string_view(c.text).starts_with("apple")) EXPECT_TRUE(loader.Words->Contains("apple")) << c.text;
    }
}

TEST(WordDictionaryLoader, RunsOnAThreadAndReportsDoneUnderItsLock) {
    auto loader = std::make_shared<WordDictionaryLoader>();
    std::string text;
    for (int i = 0; i < 50000; ++i) text += "w" + std::to_string(i) + "\n";
    loader->Text = text;
    EXPECT_FALSE(loader->IsDone());
    // The lambda's copy of the pointer keeps the loader alive for as long as the thread uses it.
    std::thread worker([loader] { loader->Run(); });
    while (!loader->IsDone()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    worker.join();
    EXPECT_TRUE(loader->IsWorkFinished());
    EXPECT_TRUE(loader->Words->Contains("w49999"));
    // 50000 words and the empty text after the last line break.
    EXPECT_EQ(loader->Words->Size(), 50001u);
}

namespace {

// Throws from its step, so Run() has to catch the exception and still set done; a caller waiting
// on IsDone() would otherwise wait for ever.
class FailingJob : public BackgroundJob {
protected:
    void OnStart() override {}
    void DoStep() override { throw std::runtime_error("disk gone"); }
};

}  // namespace

TEST(BackgroundJob, FailureStillEndsDone) {
    FailingJob job;
    job.Run();
    EXPECT_TRUE(job.IsDone());
    EXPECT_FALSE(job.IsWorkFinished());
}

TEST(WordSet, GrowsAndFindsEveryWordItWasGiven) {
    WordSet set;
    for (int i = 0; i < 10000; ++i) EXPECT_TRUE(set.Insert("word" + std::to_string(i)));
    EXPECT_FALSE(set.Insert("word42"));
    EXPECT_EQ(set.Size(), 10000u);
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(set.Contains("word" + std::to_string(i))) << i;
    EXPECT_FALSE(set.Contains("word10000"));
    EXPECT_FALSE(set.Contains("word"));
    EXPECT_FALSE(WordSet().Contains("x"));
}

// The words are views of one buffer, the lines run together in it: each
// word must still end where its line did.
TEST(WordDictionaryLoader, WordsOfOneBufferStayApart) {
    // A carriage return inside a line is dropped, so the third line reads as cat.
    auto words = Load("ab\r\ncd\nC\rAT\n  to ");
    for (const char* word : {"ab", "cd", "cat", "to"}) EXPECT_TRUE(words->Contains(word)) << word;
    for (const char* joined : {"abcd", "bcd", "dcat", "b", "cattoo", "cat  to"})
        EXPECT_FALSE(words->Contains(joined)) << joined;
    EXPECT_EQ(words->Size(), 4u);
}

TEST(WordSet, ViewsOutsideTheAdoptedBufferAreRefused) {
    WordSet set;
    set.Adopt("catdog");
    EXPECT_TRUE(set.InsertView(0, 3));
    EXPECT_FALSE(set.InsertView(0, 3)) << "already there";
    EXPECT_TRUE(set.InsertView(3, 3));
    // Offset 4 with length 3 would end at 7, past the 6 characters; offset 7 is outside even with
    // length 0.
    EXPECT_FALSE(set.InsertView(4, 3));
    EXPECT_FALSE(set.InsertView(7, 0));
    EXPECT_TRUE(set.Contains("cat"));
    EXPECT_TRUE(set.Contains("dog"));
    EXPECT_TRUE(set.Insert("bird")) << "copied words go after the adopted ones";
    EXPECT_TRUE(set.Contains("bird"));
    EXPECT_TRUE(set.Contains("dog"));
    EXPECT_EQ(set.Size(), 3u);
}

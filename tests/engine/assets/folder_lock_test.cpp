// The folder lock: one holder at a time, given up with its holder, never
// handed to a program the holder starts, and no lock where none can be made.

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/assets/folder_lock.h"
#include "support/temp_folder.h"

// POSIX leaves the declaration of this variable to the program. It is passed to posix_spawnp so
// that the child gets the same environment.
extern char** environ;

namespace {

using engine::FolderLock;
namespace fs = std::filesystem;

TEST(FolderLock, IsHeldByOneHolderAtATimeAndFreeOnceItGoes) {
    testsupport::TempFolder folder;
    // The optional lets the test destroy the holder at a chosen point with reset.
    std::optional<FolderLock> first = FolderLock::Take(folder.Path());
    ASSERT_EQ(first->GetState(), FolderLock::State::Held) << first->Reason();
    EXPECT_TRUE(fs::is_regular_file(folder / FolderLock::kFileName));

    // This second try comes from the same process, so the lock has to shut out holders within one
    // program too, not just other programs.
    FolderLock second = FolderLock::Take(folder.Path());
    EXPECT_EQ(second.GetState(), FolderLock::State::InUse);
    EXPECT_NE(second.Reason().find(folder / FolderLock::kFileName), std::string::npos) << second.Reason();

    // A moved lock is still held, by its new owner.
    FolderLock moved = std::move(*first);
    // Destroying the moved-from object must not release what it handed over.
    first.reset();
    EXPECT_EQ(moved.GetState(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock::Take(folder.Path()).GetState(), FolderLock::State::InUse);

    // No lock can be had in a folder that does not exist, but the assignment must still release
    // the one held before; otherwise the last Take would find the folder in use.
    moved = FolderLock::Take(folder.Path() + "/elsewhere");  // gives the folder up
    EXPECT_EQ(FolderLock::Take(folder.Path()).GetState(), FolderLock::State::Held);
}

TEST(FolderLock, AProgramStartedByTheHolderDoesNotKeepIt) {
    testsupport::TempFolder folder;
    std::optional<FolderLock> lock = FolderLock::Take(folder.Path());
    ASSERT_EQ(lock->GetState(), FolderLock::State::Held);
    pid_t child = 0;
    // The argument list takes pointers to non-const char, so the words are arrays here and not
    // string literals.
    char sleep[] = "sleep", seconds[] = "60";
    char* argv[] = {sleep, seconds, nullptr};
    // With no file actions given, the child inherits every descriptor that is not marked
    // close-on-exec, which is how it could come to share the lock.
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    lock.reset();
    // The state is taken while the child still runs, since its exit would close whatever it had
    // inherited and hide the failure. It is judged only after the child has been killed and
    // reaped.
    const FolderLock::State next = FolderLock::Take(folder.Path()).GetState();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(next, FolderLock::State::Held) << "the started program kept the lock";
}

TEST(FolderLock, NoLockWhereNoneCanBeMadeAndWhatStandsThereIsLeftAlone) {
    testsupport::TempFolder folder;
    EXPECT_EQ(FolderLock::Take(folder / "missing").GetState(), FolderLock::State::Unavailable);
    EXPECT_FALSE(fs::exists(folder / "missing"));

    const std::string pipeFolder = folder / "pipe";
    fs::create_directory(pipeFolder);
    const std::string pipe = pipeFolder + "/" + FolderLock::kFileName;
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    FolderLock onPipe = FolderLock::Take(pipeFolder);  // no wait for a writer
    EXPECT_EQ(onPipe.GetState(), FolderLock::State::Unavailable);
    EXPECT_NE(onPipe.Reason().find("not a regular file"), std::string::npos) << onPipe.Reason();
    // symlink_status looks at the entry itself, so this shows that the pipe was neither replaced
    // nor removed.
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);

    const std::string linkFolder = folder / "link";
    fs::create_directory(linkFolder);
    folder.Write("target", "kept");
    // The link points to an ordinary file, so only the link itself can be the ground for refusal.
    // Following it would put the lock on a file that belongs to something else.
    fs::create_symlink(folder / "target", linkFolder + "/" + FolderLock::kFileName);
    EXPECT_EQ(FolderLock::Take(linkFolder).GetState(), FolderLock::State::Unavailable);
    EXPECT_EQ(folder.Read("target"), "kept");
}

}  // namespace

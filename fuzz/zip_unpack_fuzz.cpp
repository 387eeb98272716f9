// Unpacks arbitrary bytes as a zip archive into a scratch folder that holds
// a link leading out of it. Whatever the archive names, nothing may change
// outside the target, no temporary may be left, and no link may be made.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "effects/zip_unpack_helper.h"

namespace fs = std::filesystem;

namespace {

// Made once per run and removed at its end (kept after a crash, to look at).
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "zip-unpack-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        fs::create_directories(root_ / "outside");
        std::ofstream(root_ / "outside/sentinel") << "untouched";
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch;
    const fs::path& root = scratch.Root();
    const fs::path target = root / "target";
    fs::remove_all(target);
    fs::create_directories(target);
    fs::create_directory_symlink("../outside", target / "out");

    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::string temporaryMark = ".part-" + std::to_string(::getpid()) + "-";
    std::istringstream stream{std::string(bytes)};
    (void)ZipUnpackHelper::UnpackStream(stream, target.string(), 1 << 20);

    size_t outside = 0;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        std::string rel = item.path().lexically_relative(root).string();  // links not resolved
        if (rel == "target" || rel.rfind("target/", 0) == 0) {
            // A temporary is ".<name>.part-<pid>-<n>"; an archive may name a file so itself.
            std::string name = item.path().filename().string();
            Check(name.find(temporaryMark) == std::string::npos || bytes.find(name) != std::string_view::npos);
            Check(!item.is_symlink() || rel == "target/out");
            continue;
        }
        ++outside;
        Check(rel == "outside" || rel == "outside/sentinel");
    }
    Check(outside == 2);
    std::ifstream sentinel(root / "outside/sentinel");
    Check(std::string(std::istreambuf_iterator<char>(sentinel), std::istreambuf_iterator<char>()) == "untouched");
    return 0;
}

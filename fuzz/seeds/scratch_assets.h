#pragma once
// An assets root of one fuzz run in the temporary folder, holding the files
// a target reads beside its input; removed when the run ends.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fuzzseeds {

class ScratchAssets {
public:
    // `files` are (path below the root, bytes). The folder is named after
    // the target and the process, so runs side by side keep apart.
    ScratchAssets(const std::string& target, const std::vector<std::pair<std::string, std::string>>& files)
        : root_(std::filesystem::temp_directory_path() / (target + "-" + std::to_string(::getpid()))) {
        for (const auto& [name, bytes] : files) {
            std::filesystem::create_directories((root_ / name).parent_path());
            std::ofstream(root_ / name, std::ios::binary | std::ios::trunc) << bytes;
        }
    }
    ~ScratchAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    std::string Root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

}  // namespace fuzzseeds

#include "support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

const std::string& ProcessDataFolder() {
    // Never freed: the exit handler that removes the folder runs after the
    // static destructors.
    static const std::string* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "dovik-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("could not make a test data folder");
        auto* path = new std::string(pattern);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ProcessDataFolder(), ec);
        });
        return path;
    }();
    return *folder;
}

}  // namespace testsupport

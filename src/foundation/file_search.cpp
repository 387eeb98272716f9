#include "foundation/file_search.h"

#include <deque>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

struct Listing {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
};

engine::Result<Listing> List(const fs::path& folder, const char* operation) {
    Listing listing;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        fs::file_status own = it->symlink_status(statusError);
        if (statusError) continue;  // vanished while listed
        if (fs::is_directory(own)) {
            listing.folders.push_back(it->path());
        } else if (fs::is_symlink(own)) {
            // Links to files count as files; links to folders are not entered.
            if (!fs::is_directory(it->status(statusError)) && !statusError) listing.files.push_back(it->path());
        } else {
            listing.files.push_back(it->path());
        }
    }
    if (ec) {
        std::string reason = std::string(operation) + ": cannot read folder " + folder.string() + ": " + ec.message();
        engine::Log::Warning("[FileSearch] " + reason);
        return engine::Fail(reason);
    }
    return listing;
}

engine::Result<std::string> FindIn(std::string_view name, const fs::path& folder) {
    auto listing = List(folder, "FindFileByName");
    if (!listing.Ok()) return engine::Fail(listing.Reason());
    for (const auto& file : listing->files)
        if (file.stem().string() == name) return file.string();
    for (const auto& sub : listing->folders) {
        auto found = FindIn(name, sub);
        if (!found.Ok() || !found->empty()) return found;
    }
    return std::string();
}

}  // namespace

bool FileSearch::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one backtrack point for the last '*'.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

engine::Result<std::string> FileSearch::FindFileByName(std::string_view name, const std::string& directory) {
    std::error_code ec;
    if (directory.empty() || !fs::is_directory(directory, ec)) {
        std::string reason = "FindFileByName: folder not found: " + directory;
        engine::Log::Warning("[FileSearch] " + reason);
        return engine::Fail(reason);
    }
    return FindIn(name, directory);
}

engine::Result<std::vector<std::string>> FileSearch::GetFilesRecursive(const std::string& root,
                                                                        std::string_view pattern) {
    std::vector<std::string> result;
    if (pattern.find('/') != std::string_view::npos) {
        std::string reason = "GetFilesRecursive: the pattern \"" + std::string(pattern) +
                             "\" holds a '/'; give a file-name pattern such as *.json";
        engine::Log::Warning("[FileSearch] " + reason);
        return engine::Fail(reason);
    }
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return result;
    std::deque<fs::path> queue{fs::path(root)};
    while (!queue.empty()) {
        fs::path folder = std::move(queue.front());
        queue.pop_front();
        auto listing = List(folder, "GetFilesRecursive");
        if (!listing.Ok()) return engine::Fail(listing.Reason());
        for (const auto& file : listing->files)
            if (MatchesPattern(file.filename().string(), pattern)) result.push_back(file.string());
        for (auto& sub : listing->folders) queue.push_back(std::move(sub));
    }
    return result;
}

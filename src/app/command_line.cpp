/*
 * Turns the program's arguments into a CommandLine, or into a reason that names the option at
 * fault. ParseCommandLine walks the list once; an option that needs a value takes the next
 * argument through a shared lambda, and numbers go through ParseNumber. The first bad argument
 * ends the walk, so a caller gets either a full set of options or a message to show beside Usage.
 */
#include "app/command_line.h"

#include <charconv>

namespace dovik {
namespace {

// Accepts the text only when the number uses up all of it: "12a" stops at the "a" and fails, and
// so does an empty text. Blanks and a leading "+" fail too, and a minus sign passes for signed
// types only.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* Usage() {
    return "Usage: dovik [options]\n"
           "  --headless        run without a window or sound device\n"
           "  --frames N        stop after N frames (headless runs)\n"
           "  --size WxH        window or off-screen size in pixels (default 540x960)\n"
           "  --data-dir DIR    folder for saves and preferences\n"
           "  --assets-dir DIR  folder of the built game assets\n"
           "  --seed N          seed of the random source\n"
           "  --help            show this text\n";
}

engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    cl.run.title = "Dovik's Home";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index, so the value is not read again as an option. The argument is
        // taken whatever it looks like, even with leading dashes.
        auto value = [&](const char* what) -> engine::Result<std::string> {
            if (i + 1 >= args.size()) return engine::Fail(a + " needs " + what);
            return args[++i];
        };
        if (a == "--headless") {
            cl.run.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--frames") {
            auto v = value("a number of frames");
            if (!v) return engine::Fail(v.Reason());
            if (!ParseNumber(*v, cl.run.frames) || cl.run.frames < 0)
                return engine::Fail("--frames needs a whole number of frames, not \"" + *v + "\"");
        } else if (a == "--size") {
            auto v = value("a size such as 540x960");
            if (!v) return engine::Fail(v.Reason());
            // For "540x960" the split is at index 3, giving "540" and "960". A second "x" stays in
            // the height text and makes it fail.
            size_t x = v->find('x');
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), cl.run.width) ||
                !ParseNumber(v->substr(x + 1), cl.run.height) || cl.run.width < 64 || cl.run.height < 64 ||
                cl.run.width > 8192 || cl.run.height > 8192)
                return engine::Fail("--size needs WIDTHxHEIGHT between 64 and 8192, not \"" + *v + "\"");
        } else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v) return engine::Fail(v.Reason());
            cl.dataDir = *v;
        } else if (a == "--assets-dir") {
            auto v = value("a folder");
            if (!v) return engine::Fail(v.Reason());
            cl.assetsDir = *v;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return engine::Fail(v.Reason());
            // Parsed into a local first, so cl.seed is set only by a good number; a given seed of
            // 0 still differs from no seed.
            uint64_t seed = 0;
            if (!ParseNumber(*v, seed)) return engine::Fail("--seed needs a whole number, not \"" + *v + "\"");
            cl.seed = seed;
        } else {
            return engine::Fail("unknown option \"" + a + "\"");
        }
    }
    return cl;
}

}  // namespace dovik

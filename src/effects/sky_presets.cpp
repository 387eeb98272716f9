/*
 * Turns the tab-separated preset table into gradient sky materials. Load reads the text and hands
 * it to Parse, which checks each row with the small cell parsers and builds a material only once
 * the whole row has passed. The number of materials built so far doubles as the index of the name
 * expected next, so the rows must stand in the order of kNames. The first fault ends the parse and
 * gives up the materials already made.
 */
#include "effects/sky_presets.h"

#include <cmath>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/render/sky_gradient.h"

namespace {

using engine::Fail;

// Splits at tabs and keeps empty cells, so a missing value shows up as a bad cell and not as a
// shifted row.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    // getline yields no cell after a final tab, so it is added here: "night\t" gives "night" and
    // an empty cell, two in all.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

bool ParseColour(const std::string& text, engine::Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        // Channel i has its digits at 1 + 2i and 2 + 2i. For "#ff8000" that is ff, 80 and 00, or
        // 255, 128 and 0.
        const int hi = engine::HexDigitValue(text[1 + 2 * i]), lo = engine::HexDigitValue(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = hi * 16 + lo;
    }
    out = engine::Color::Rgba8(channels[0], channels[1], channels[2]);
    return true;
}

bool ParseHeight(const std::string& text, float& out) {
    // Plain decimals only, in the classic "C" form the pipeline writes.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    // The whole text must be one number: "0.5.1" fails to convert or leaves characters unread. The
    // filter above lets no minus sign in, so only the upper limit needs a test; "1" passes and
    // "1.2" does not.
    if (!(in >> value) || !in.eof() || !std::isfinite(value) || value > 1) return false;
    out = float(value);
    return true;
}

}  // namespace

engine::Result<SkyPresets::Materials> SkyPresets::Parse(std::string_view text) {
    Materials skies;
    std::stringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines and comments are skipped, so a message names the line as an
        // editor shows it.
        ++number;
        // With CRLF line ends the carriage return would stay on the last cell and make ParseHeight
        // refuse it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string where = "line " + std::to_string(number) + ": ";
        std::vector<std::string> cells = Cells(line);
        if (cells.size() != 5)
            return Fail(where + "expected 5 tab-separated cells, found " + std::to_string(cells.size()));
        // Must come before the lookup below, which would read past the end of kNames on a sixth
        // row.
        if (skies.size() >= std::size(kNames)) return Fail(where + "more than five presets");
        const char* expected = kNames[skies.size()];
        if (cells[0] != expected)
            return Fail(where + "preset " + std::to_string(skies.size()) + " is \"" + expected + "\", not \"" +
                        cells[0] + "\"");
        engine::Color colours[3];
        for (int i = 0; i < 3; ++i)
            if (!ParseColour(cells[1 + i], colours[i]))
                return Fail(where + "\"" + cells[1 + i] + "\" is not a colour #rrggbb");
        float horizon = 0;
        if (!ParseHeight(cells[4], horizon))
            return Fail(where + "horizon height \"" + cells[4] + "\" is not a number from 0 to 1");
        auto sky = std::make_shared<engine::Material>(engine::SkyGradient::kShaderName);
        sky->SetColor(engine::SkyGradient::kTop, colours[0]);
        sky->SetColor(engine::SkyGradient::kHorizon, colours[1]);
        sky->SetColor(engine::SkyGradient::kBottom, colours[2]);
        sky->SetFloat(engine::SkyGradient::kHorizonHeight, horizon);
        skies.push_back(std::move(sky));
    }
    // Too many rows were refused in the loop, so this catches a table that ends early, an empty
    // one included.
    if (skies.size() != std::size(kNames))
        return Fail("holds " + std::to_string(skies.size()) + " of the five presets");
    return skies;
}

engine::Result<SkyPresets::Materials> SkyPresets::Load(std::string_view file) {
    // Both ways to fail go through here, so the log and the returned reason tell the same story.
    auto fault = [&](const std::string& reason) {
        engine::Log::Warning("Sky presets " + std::string(file) + ": " + reason + "; the sky stays as it is.");
        return Fail(std::string(file) + ": " + reason);
    };
    engine::Result<std::string> text = engine::Assets::LoadText(file);
    if (!text) return fault("cannot be read (" + text.Reason() + ")");
    engine::Result<Materials> skies = Parse(*text);
    if (!skies) return fault(skies.Reason());
    return skies;
}

#pragma once
// The puzzle screen built in code the way the scene sets it up: generated
// sprites, the tile and cell templates, the letter wheel with its finger
// line, both boards, the selection preview and the extra-words counter.
// Shared by the puzzle view tests and the benchmark (header only, no test
// framework).

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "puzzle/active_level.h"
#include "puzzle/extra_words.h"
#include "puzzle/game_controller.h"
#include "puzzle/letter_wheel.h"
#include "puzzle/selected_letters.h"
#include "puzzle/ui_line.h"
#include "puzzle/word_board_grid.h"
#include "puzzle/word_board_list.h"
#include "data/text_asset.h"
#include "scenes/level_manifest.h"
#include "scenes/scene_kit.h"

namespace puzzlescene {

using namespace engine;

// A controller whose level and balance tests can set.
class TestController : public GameController {
    ENGINE_COMPONENT(TestController)
    void SetLevel(std::shared_ptr<ActiveLevel> level) { currentActiveLevel_ = std::move(level); }
    void SetCoins(int coins) { coins_ = coins; }
    void SetLastCompletedLevelNumber(int n) { lastCompletedLevelNumber_ = n; }
};

// The scene kit's code-drawn shape under the name the view tests use: a
// sprite of its own on the shape's shared texture, so pictures the tests
// tell apart stay apart.
inline std::shared_ptr<Sprite> RoundedSprite(int size, float radius, const std::string& name) {
    auto sprite = std::make_shared<Sprite>(*scenes::Rounded(size, radius));
    sprite->name = name;
    return sprite;
}

// A top-to-bottom two-colour gradient for the screen's background.
inline std::shared_ptr<Sprite> GradientSprite(Color top, Color bottom) {
    const int h = 64;
    std::vector<uint8_t> px;
    for (int y = 0; y < h; ++y) {
        float t = float(y) / float(h - 1);  // row 0 is the bottom
        Color c = bottom * (1 - t) + top * t;
        for (int x = 0; x < 4; ++x)
            for (float v : {c.r, c.g, c.b, 1.0f}) px.push_back(uint8_t(std::clamp(v, 0.0f, 1.0f) * 255));
    }
    return Sprite::FromTexture(Texture::FromPixels(4, h, std::move(px), "gradient"));
}

using scenes::AddImage;
using scenes::AddText;
using scenes::Box;

struct Sprites {
    std::shared_ptr<Sprite> panel = RoundedSprite(64, 18, "panel");
    std::shared_ptr<Sprite> circle = RoundedSprite(128, 64, "circle");
};

// The letter tile: a highlight disc (off until selected) and the letter.
inline LetterUI* MakeTileTemplate(GameObject* parent, const Sprites& sprites) {
    GameObject* go = Box(parent, "letter_template", {0, 0}, {150, 150});
    auto* tile = go->AddComponent<LetterUI>();
    GameObject* highlight = CreateUIObject("highlight", go);
    StretchToParent(RectOf(highlight));
    tile->selectedIndicator = AddImage(highlight, sprites.circle, Color::White());
    highlight->SetActive(false);
    GameObject* letter = CreateUIObject("letter", go);
    StretchToParent(RectOf(letter));
    tile->letterText = AddText(letter, "A", 84, Color::White());
    go->SetActive(false);
    return tile;
}

// The board cell: a light frame, the coloured plate of a found letter, the
// letter, a coin marker in the corner and the last-word glow.
inline WordBoardCell* MakeCellTemplate(GameObject* parent, const Sprites& sprites) {
    GameObject* go = Box(parent, "cell_template_object", {0, 0}, {100, 100});
    auto* cell = go->AddComponent<WordBoardCell>();
    GameObject* frame = CreateUIObject("frame", go);
    StretchToParent(RectOf(frame));
    AddImage(frame, sprites.panel, Color::Rgba8(255, 255, 255, 235), true);
    cell->m_boardFrameObj = frame;
    GameObject* glow = CreateUIObject("last_effect", go);
    StretchToParent(RectOf(glow));
    RectOf(glow)->SetSizeDelta({12, 12});
    AddImage(glow, sprites.panel, Color::Rgba8(255, 236, 140, 200));
    cell->m_lastEffObj = glow;
    glow->SetActive(false);
    GameObject* plate = CreateUIObject("plate", go);
    StretchToParent(RectOf(plate));
    RectOf(plate)->SetSizeDelta({-6, -6});
    cell->letterBackground = AddImage(plate, sprites.panel, Color::White());
    GameObject* letter = CreateUIObject("letter", go);
    StretchToParent(RectOf(letter));
    cell->letterText = AddText(letter, "", 62, Color::White());
    cell->normalTextColor = Color::Rgba8(70, 80, 110);
    cell->foundTextColor = Color::White();
    GameObject* coin = Box(go, "coin", {32, 32}, {30, 30});
    AddImage(coin, sprites.circle, Color::Rgba8(255, 196, 40));
    cell->coinObject = coin;
    coin->SetActive(false);
    go->SetActive(false);
    return cell;
}

struct Screen {
    Sprites sprites;
    GameObject* root = nullptr;
    TestController* controller = nullptr;
    LetterWheel* wheel = nullptr;
    UILine* line = nullptr;
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
    SelectedLetters* preview = nullptr;
    ExtraWords* extraWords = nullptr;
    Text* title = nullptr;
};

// The whole puzzle screen in a 1080 x 1920 reference canvas; the views'
// own tests get a test controller on it, the controller's tests make theirs.
inline Screen BuildScreen(bool withController = true) {
    Screen s;
    s.root = CreateUIObject("puzzle_canvas");
    s.root->AddComponent<Canvas>();
    s.root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
    if (withController) s.controller = s.root->AddComponent<TestController>();

    GameObject* background = CreateUIObject("background", s.root);
    StretchToParent(RectOf(background));
    AddImage(background, GradientSprite(Color::Rgba8(72, 110, 190), Color::Rgba8(150, 96, 170)), Color::White());

    GameObject* templates = CreateUIObject("templates", s.root);
    LetterUI* tileTemplate = MakeTileTemplate(templates, s.sprites);
    WordBoardCell* cellTemplate = MakeCellTemplate(templates, s.sprites);

    GameObject* title = Box(s.root, "title", {0, 860}, {800, 100});
    s.title = AddText(title, "LEVEL 12", 64, Color::White());

    GameObject* boardArea = Box(s.root, "board_area", {0, 330}, {980, 860});
    GameObject* gridGo = Box(boardArea, "grid_board", {0, 0}, {980, 860});
    s.grid = gridGo->AddComponent<WordBoardGrid>();
    s.grid->wordBoardCellTemplate = cellTemplate;
    s.grid->maxCellSize = 150;
    s.grid->cellSpacing = 12;
    GameObject* listGo = Box(boardArea, "list_board", {0, 0}, {980, 860});
    s.list = listGo->AddComponent<WordBoardList>();
    s.list->wordBoardCellTemplate = cellTemplate;
    s.list->spaceBetweenLetters = 8;
    s.list->spaceBetweenRows = 16;
    s.list->spaceBetweenColumns = 48;

    GameObject* counter = Box(s.root, "extra_words", {-420, -250}, {120, 120});
    AddImage(counter, s.sprites.circle, Color::Rgba8(255, 255, 255, 70));
    s.extraWords = counter->AddComponent<ExtraWords>();
    GameObject* count = CreateUIObject("count", counter);
    StretchToParent(RectOf(count));
    s.extraWords->extraWordsText = AddText(count, "0", 54, Color::White());

    GameObject* previewGo = Box(s.root, "selected_letters", {0, -195}, {600, 120});
    s.preview = previewGo->AddComponent<SelectedLetters>();
    GameObject* container = Box(previewGo, "container", {0, 0}, {600, 120});
    container->AddComponent<CanvasGroup>();
    s.preview->container = container;
    GameObject* plate = Box(container, "plate", {0, 0}, {360, 110});
    s.preview->backgroundImage = AddImage(plate, s.sprites.panel, Color::White());
    GameObject* letters = Box(container, "letters", {0, 0}, {600, 120});
    s.preview->selectedLettersText = AddText(letters, "", 76, Color::White());

    // Tiles stand on the wheel's rectangle's circle; the disc behind them
    // reaches past it and takes the presses for the wheel.
    GameObject* wheelGo = Box(s.root, "letter_wheel", {0, -580}, {440, 440});
    s.wheel = wheelGo->AddComponent<LetterWheel>();
    GameObject* disc = CreateUIObject("disc", wheelGo);
    StretchToParent(RectOf(disc));
    RectOf(disc)->SetSizeDelta({200, 200});
    AddImage(disc, s.sprites.circle, Color::Rgba8(255, 255, 255, 70), true);
    GameObject* lineGo = Box(wheelGo, "finger_line", {0, 0}, {0, 0});
    s.line = lineGo->AddComponent<UILine>();
    s.line->raycastTarget = false;
    s.line->thickness = 14;
    s.line->lineRoundness = 8;
    s.wheel->uiLine = s.line;
    s.wheel->letterUITemplate = tileTemplate;
    s.wheel->selectThreshold = 62;
    s.wheel->lineFollowsFinger = true;
    s.wheel->normalTextColor = Color::Rgba8(70, 80, 110);
    s.wheel->scaleInfos = {{4, 1.0f, 380}, {5, 0.95f, 420}, {6, 0.9f, 440}, {7, 0.8f, 460}};

    s.grid->Initialize();
    s.list->Initialize();
    s.wheel->Initialize();
    return s;
}

// A game controller for the screen, on an inactive "Puzzle" object under
// it with the views wired in: the caller gives it packs and words, then
// activates the object, as a scene loads.
inline GameController* AttachController(const Screen& s, GameObject** holder) {
    *holder = GameObject::Create("Puzzle", s.root);
    (*holder)->SetActive(false);
    auto* controller = (*holder)->AddComponent<GameController>();
    controller->wordBoardGrid = s.grid;
    controller->wordBoardList = s.list;
    controller->letterWheel = s.wheel;
    controller->selectedLetters = s.preview;
    controller->extraWords = s.extraWords;
    return controller;
}

// The built level set and word list for `controller`; the reason when
// either does not load, else empty.
inline std::string LoadBuiltContent(GameController& controller) {
    auto packs = LevelManifest::Load();
    if (!packs) return packs.Reason();
    auto words = TextAsset::Load("wordlists/words");
    if (!words) return words.Reason();
    controller.packInfos = std::move(*packs);
    controller.wordFile = *words;
    return {};
}

// A level record from its parts, as a level file would give them.
inline std::shared_ptr<ActiveLevel> MakeLevel(const nlohmann::json& file, Color color, int levelNumber = 12) {
    auto level = std::make_shared<ActiveLevel>();
    level->levelData = std::make_shared<LevelData>(file.dump());
    level->levelData->LevelNumber = levelNumber;
    level->levelSaveData = std::make_shared<LevelSaveData>(*level->levelData);
    level->packInfo = std::make_shared<PackInfo>();
    level->packInfo->color = color;
    return level;
}

inline nlohmann::json GridWord(const std::string& word, int row, int col, bool vertical,
                               std::vector<int> coins = {}) {
    return {{"word", word}, {"rowIndex", row}, {"colIndex", col}, {"vertical", vertical}, {"coinIndices", coins}};
}

// A 5 x 6 crossword over the letters of "PLANET".
inline nlohmann::json GridLevelFile() {
    return {{"id", "grid-12"},
            {"type", 0},
            {"letters", "PLANET"},
            {"rowCount", 5},
            {"colCount", 6},
            {"words",
             {GridWord("PLANET", 0, 0, false), GridWord("PLANE", 0, 0, true, {2}), GridWord("ANT", 0, 2, true),
              GridWord("TEN", 0, 5, true, {1}), GridWord("ANTE", 2, 0, false), GridWord("EAT", 4, 0, false)}}};
}

inline nlohmann::json ListLevelFile() {
    nlohmann::json words = nlohmann::json::array();
    for (const char* w : {"STONE", "NOTES", "ONSET", "TONES", "NOTE", "TONE", "ONES", "NEST", "SENT", "TON", "SON"})
        words.push_back({{"word", w}, {"awardCoins", std::string(w) == "NEST"}});
    return {{"id", "list-7"}, {"type", 1}, {"letters", "STONE"}, {"words", words}};
}

// The screen point under a point of a rectangle's local plane.
inline Vec2 ScreenPointOf(const RectTransform* rt, Vec2 local) {
    Vec3 world = rt->TransformPoint({local.x, local.y, 0});
    return {world.x, world.y};
}

}  // namespace puzzlescene

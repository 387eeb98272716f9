#include "scenes/puzzle_screen_builder.h"

#include <string>

#include "data/csv_table_reader.h"
#include "data/text_asset.h"
#include "data/user_data_container.h"
#include "effects/gif_animation.h"
#include "effects/last_eff_dialog.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "puzzle/extra_words.h"
#include "puzzle/letter_ui.h"
#include "puzzle/letter_wheel.h"
#include "puzzle/selected_letters.h"
#include "puzzle/ui_line.h"
#include "puzzle/word_board_cell.h"
#include "puzzle/word_board_grid.h"
#include "puzzle/word_board_list.h"
#include "scenes/level_manifest.h"
#include "scenes/scene_kit.h"
#include "shell/game_screen_dialog.h"
#include "ui/animation_controller.h"

namespace scenes {

using namespace engine;

namespace {

using HintKind = GameConstants::HintKind;

// Positions on the 1080 x 1920 reference, from the screen's centre. The top
// bar covers y above 780.
constexpr Vec2 kBoardCentre{0, 400};
constexpr Vec2 kBoardSize{1000, 720};
constexpr Vec2 kWheelCentre{0, -520};
constexpr float kWheelSize = 440;      // the circle the tiles stand on
constexpr float kWheelDiscExtra = 240;  // the disc reaches past the tiles
constexpr float kSideX = 430;
constexpr float kButtonSize = 150;
constexpr float kLastEffectSpill = 40;  // on a 100-unit cell
static_assert(kWordBandCentre.y + kWordBandSize.y / 2 <= kBoardCentre.y - kBoardSize.y / 2 &&
                  kWordBandCentre.y - kWordBandSize.y / 2 >= kWheelCentre.y + (kWheelSize + kWheelDiscExtra) / 2,
              "the word band must lie between the board and the wheel's disc");

// The archive picture, or a code-drawn shape in `fallbackColor` when the
// archive lacks it (Art has logged the name already).
Image* AddArt(GameObject* go, std::string_view picture, float border, int shapeSize, float radius,
              Color color, Color fallbackColor, bool catchesPointer = false) {
    SpritePtr sprite = Art(picture, border);
    return AddImage(go, sprite ? sprite : Rounded(shapeSize, radius), sprite ? color : fallbackColor, catchesPointer);
}

// Disc, highlight in the pack colour (tinted by the wheel) and the letter.
LetterUI* MakeTileTemplate(GameObject* parent) {
    GameObject* go = Box(parent, "letter_template", {0, 0}, {150, 150});
    auto* tile = go->AddComponent<LetterUI>();
    AddArt(Fill(go, "disc"), "ui/letter_tile.png", 0, 128, 64, Color::White(), palette::kCream);
    GameObject* highlight = Fill(go, "highlight");
    tile->selectedIndicator = AddArt(highlight, "ui/letter_tile.png", 0, 128, 64, Color::White(), Color::White());
    highlight->SetActive(false);
    tile->letterText = AddText(Fill(go, "letter"), "A", 84, palette::kInk);
    go->SetActive(false);
    return tile;
}

// The looping last-word highlight: a burst of sparkles over the cell and
// under its letter, a little larger than the cell so that it reads on a
// found plate too. The effect puts its frames on the image when it first
// shows; until then the image draws nothing.
GameObject* MakeLastWordEffect(GameObject* cell) {
    GameObject* go = Fill(cell, "last_effect");
    RectOf(go)->SetSizeDelta({kLastEffectSpill, kLastEffectSpill});
    Image* image = AddImage(go, nullptr, Color::White());
    image->SetEnabled(false);
    go->AddComponent<LastEffDialog>()->m_imgshow = image;
    go->AddComponent<veltra::GifAnimation>();
    go->SetActive(false);
    return go;
}

// Frame, the plate in the pack colour once found, the last-word highlight,
// the letter and the coin marker.
WordBoardCell* MakeCellTemplate(GameObject* parent) {
    GameObject* go = Box(parent, "cell_template_object", {0, 0}, {100, 100});
    auto* cell = go->AddComponent<WordBoardCell>();
    GameObject* frame = Fill(go, "frame");
    AddArt(frame, "ui/board_cell.png", 24, 64, 18, Color::White(), palette::kCream, true);
    cell->m_boardFrameObj = frame;
    GameObject* plate = Fill(go, "plate");
    cell->letterBackground = AddArt(plate, "ui/board_cell.png", 24, 64, 18, Color::White(), Color::White());
    cell->m_lastEffObj = MakeLastWordEffect(go);
    cell->letterText = AddText(Fill(go, "letter"), "", 62, palette::kInk);
    cell->normalTextColor = palette::kCocoa;
    cell->foundTextColor = Color::White();
    GameObject* coin = Box(go, "coin", {32, 32}, {34, 34});
    AddArt(coin, "ui/icon_coin.png", 0, 64, 32, Color::White(), palette::kHoney);
    cell->coinObject = coin;
    coin->SetActive(false);
    go->SetActive(false);
    return cell;
}

// The price the table gives a hint now; the hub keeps the label current.
std::string PriceText(HintKind kind) {
    const UserDataContainer* data = UserDataContainer::Instance();
    if (!data) return "";
    auto it = data->m_propsPriceItemTable.find(static_cast<int32_t>(kind));
    return it == data->m_propsPriceItemTable.end() ? "" : std::to_string(it->second.m_propsPrice);
}

struct RoundButton {
    GameObject* go = nullptr;
    Image* icon = nullptr;
};

// A square gold button with an icon, at one side of the wheel.
RoundButton IconButton(GameObject* parent, std::string name, Vec2 position, std::string_view icon,
                       std::function<void()> onClick) {
    RoundButton b;
    b.go = Box(parent, std::move(name), position, {kButtonSize, kButtonSize});
    AddArt(b.go, "ui/button_square.png", 36, 96, 30, Color::White(), palette::kHoney, true);
    GameObject* iconGo = Box(b.go, "icon", {0, 6}, {100, 100});
    SpritePtr sprite = Art(icon);
    b.icon = sprite ? AddIcon(iconGo, sprite) : AddImage(iconGo, Rounded(64, 32), palette::kCream);
    AddButton(b.go, std::move(onClick));
    return b;
}

// The price pill under a hint button: a coin and the amount.
Text* AddPricePill(GameObject* button, HintKind kind) {
    GameObject* pill = Box(button, "price", {0, -72}, {124, 50});
    AddImage(pill, Rounded(64, 24), palette::kTerracotta);
    GameObject* coin = Box(pill, "coin", {-36, 0}, {40, 40});
    AddArt(coin, "ui/icon_coin.png", 0, 64, 32, Color::White(), palette::kHoney);
    GameObject* amount = Box(pill, "amount", {16, 0}, {70, 50});
    return AddText(amount, PriceText(kind), 32, Color::White());
}

// The boosters owned, on a small badge at the button's lower corner; its
// first child carries the count.
void AddCountBadge(GameObject* button) {
    GameObject* badge = Box(button, "count", {56, -56}, {72, 72});
    AddArt(badge, "ui/badge_more.png", 0, 64, 32, Color::White(), palette::kLeafDark);
    AddText(Fill(badge, "text"), "x0", 30, Color::White());
    badge->SetActive(false);
}

// The countdown of a discount, on a ribbon over the button's top.
void AddTimerRibbon(GameObject* button) {
    GameObject* ribbon = Box(button, "timer", {0, 84}, {200, 56});
    AddArt(ribbon, "ui/ribbon.png", 0, 64, 24, Color::White(), palette::kTerracotta);
    AddText(Box(ribbon, "text", {0, 4}, {150, 40}), "00:00:00", 28, Color::White());
    ribbon->SetActive(false);
}

// Gives a props button the pulse the idle tip plays, off until then.
void AddPulse(GameObject* button) {
    auto* pulse = button->AddComponent<veltra::AnimationController>();
    pulse->pulseGrowth = 0.12f;
    pulse->pulsePeriod = 0.9f;
    pulse->SetEnabled(false);
}

// A hint button's looks by position: 0 the price, 1 the count, 2 the
// timer; the icon goes after them.
Text* AddHintLooks(const RoundButton& button, HintKind kind) {
    Text* price = AddPricePill(button.go, kind);
    AddCountBadge(button.go);
    AddTimerRibbon(button.go);
    button.icon->GetGameObject()->SetSiblingIndex(3);
    return price;
}

GameObject* BuildFreeCoinsButton(GameObject* screen) {
    RoundButton b = IconButton(screen, "free_coins", {-kSideX, -520}, "common/gold_more.png", [] {
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->OnClickAdsGold();
    });
    GameObject* pill = Box(b.go, "label", {0, -72}, {124, 50});
    AddImage(pill, Rounded(64, 24), palette::kLeafDark);
    AddText(Fill(pill, "text"), "Free", 32, Color::White());
    return b.go;
}

LetterWheel* BuildWheel(GameObject* screen, LetterUI* tileTemplate) {
    GameObject* go = Box(screen, "letter_wheel", kWheelCentre, {kWheelSize, kWheelSize});
    auto* wheel = go->AddComponent<LetterWheel>();
    // The disc takes the presses for the wheel, a little past the tiles.
    GameObject* disc = Fill(go, "disc");
    RectOf(disc)->SetSizeDelta({kWheelDiscExtra, kWheelDiscExtra});
    AddArt(disc, "ui/wheel_bg.png", 0, 128, 64, Color(1, 1, 1, 0.92f), Color(1, 0.96f, 0.9f, 0.75f), true);
    auto* line = Box(go, "finger_line", {0, 0}, {0, 0})->AddComponent<UILine>();
    line->raycastTarget = false;
    line->thickness = 16;
    line->lineRoundness = 8;
    wheel->uiLine = line;
    wheel->letterUITemplate = tileTemplate;
    wheel->selectThreshold = 62;
    wheel->lineFollowsFinger = true;
    wheel->normalTextColor = palette::kInk;
    wheel->scaleInfos = {{4, 1.0f, 380}, {5, 0.95f, 420}, {6, 0.9f, 440}, {7, 0.8f, 460}};
    return wheel;
}

SelectedLetters* BuildPreview(GameObject* screen) {
    GameObject* go = Box(screen, "selected_letters", {0, kWordBandCentre.y}, {600, 110});
    auto* preview = go->AddComponent<SelectedLetters>();
    GameObject* container = Box(go, "container", {0, 0}, {600, 110});
    container->AddComponent<CanvasGroup>();
    preview->container = container;
    GameObject* plate = Box(container, "plate", {0, 0}, {360, 100});
    SpritePtr pill = Rounded(96, 40);
    // Clear until letters are spelled; the preview colours it then.
    preview->backgroundImage = AddImage(plate, pill, Color(1, 1, 1, 0));
    preview->selectedLettersText = AddText(Box(container, "letters", {0, 0}, {600, 110}), "", 70, Color::White());
    return preview;
}

ExtraWords* BuildExtraWords(GameObject* screen, GameObject*& button) {
    RoundButton b = IconButton(screen, "extra_words", {-kSideX, -260}, "ui/icon_bonus_words.png", nullptr);
    button = b.go;
    auto* extra = b.go->AddComponent<ExtraWords>();
    GameObject* badge = Box(b.go, "count", {56, 56}, {64, 64});
    AddArt(badge, "ui/badge_more.png", 0, 64, 32, Color::White(), palette::kLeafDark);
    extra->extraWordsText = AddText(Fill(badge, "text"), "0", 34, Color::White());
    return extra;
}

void BuildBoards(GameObject* screen, WordBoardCell* cellTemplate, WordBoardGrid*& grid, WordBoardList*& list) {
    GameObject* area = Box(screen, "board_area", kBoardCentre, kBoardSize);
    grid = Box(area, "grid_board", {0, 0}, kBoardSize)->AddComponent<WordBoardGrid>();
    grid->wordBoardCellTemplate = cellTemplate;
    grid->maxCellSize = 140;
    grid->cellSpacing = 10;
    list = Box(area, "list_board", {0, 0}, kBoardSize)->AddComponent<WordBoardList>();
    list->wordBoardCellTemplate = cellTemplate;
    list->spaceBetweenLetters = 8;
    list->spaceBetweenRows = 16;
    list->spaceBetweenColumns = 48;
}

GameObject* BuildSelectOverlay(GameObject* screen) {
    GameObject* overlay = Fill(screen, "hint_select_overlay");
    // Blocks the wheel and the other buttons while a cell is picked.
    AddImage(overlay, nullptr, palette::kShade, true);
    GameObject* tip = Box(overlay, "tip", {0, kWordBandCentre.y}, {900, 100});
    AddText(tip, "Tap a cell to reveal its letter", 48, Color::White());
    overlay->SetActive(false);
    return overlay;
}

void LoadContent(GameController* controller) {
    auto packs = LevelManifest::Load();
    if (packs.Ok()) {
        controller->packInfos = std::move(*packs);
    } else {
        Log::Error("puzzle screen: the level packs could not be read (" + packs.Reason() + "); no levels to play");
    }
    auto words = TextAsset::Load("wordlists/words");
    if (words.Ok()) {
        controller->wordFile = *words;
    } else {
        Log::Error("puzzle screen: the word list \"wordlists/words\" could not be read (" + words.Reason() +
                   "); no extra words are known");
        controller->wordFile = std::make_shared<TextAsset>("wordlists/words", "");
        return;
    }
    auto count = TextAsset::Load("wordlists/words.count");
    int32_t expected = 0;
    if (!count || !CsvTableReader::ReadInt(count.Value()->text, expected) || expected < 0) {
        Log::Warning("puzzle screen: the word count \"wordlists/words.count\" could not be read (" +
                     (count ? std::string("it is not a count") : count.Reason()) +
                     "); a word list cut short goes unnoticed");
        expected = 0;
    }
    controller->wordFileCount = static_cast<size_t>(expected);
}

}  // namespace

PuzzleScreenParts BuildPuzzleScreen(GameObject* gameScreen, GameObject* controllerHolder) {
    PuzzleScreenParts parts;
    if (!gameScreen || !controllerHolder) {
        Log::Error("BuildPuzzleScreen needs the \"game\" screen object and the controller's holder; pass both");
        return parts;
    }
    // The controller reads its fields when it wakes: keep it asleep until set.
    const bool holderWasActive = controllerHolder->ActiveSelf();
    if (holderWasActive) {
        Log::Warning("BuildPuzzleScreen: the controller's holder should come inactive and be activated by the "
                     "caller; it is activated again at the end of the build");
        controllerHolder->SetActive(false);
    }

    GameObject* templates = CreateUIObject("templates", gameScreen);
    LetterUI* tileTemplate = MakeTileTemplate(templates);
    WordBoardCell* cellTemplate = MakeCellTemplate(templates);

    auto* controller = controllerHolder->AddComponent<GameController>();
    Ref<GameController> game(controller);
    parts.controller = controller;

    // Drawn bottom to top: the overlay lies over the wheel and the other
    // buttons, under the board and the target-hint button.
    LetterWheel* wheel = BuildWheel(gameScreen, tileTemplate);
    SelectedLetters* preview = BuildPreview(gameScreen);
    ExtraWords* extra = BuildExtraWords(gameScreen, parts.extraWordsObj);
    RoundButton shuffle = IconButton(gameScreen, "shuffle", {-kSideX, -780}, "ui/icon_shuffle.png",
                                     [wheelRef = Ref<LetterWheel>(wheel)] {
                                         if (wheelRef) wheelRef->Scramble();
                                     });
    GameObject* freeCoins = BuildFreeCoinsButton(gameScreen);
    RoundButton hint = IconButton(gameScreen, "hint", {kSideX, -260}, "ui/icon_hint.png", [game] {
        if (game) game->ShowHint();
    });
    parts.coinsPerHintText = AddHintLooks(hint, HintKind::HINT);
    RoundButton multi = IconButton(gameScreen, "hint_multi", {kSideX, -520}, "ui/icon_hint_multi.png", [game] {
        if (game) game->ShowMultiHint();
    });
    parts.coinsPerMultiHintText = AddHintLooks(multi, HintKind::HINT_MULTI);
    parts.hintSelectOverlay = BuildSelectOverlay(gameScreen);
    WordBoardGrid* grid = nullptr;
    WordBoardList* list = nullptr;
    BuildBoards(gameScreen, cellTemplate, grid, list);
    RoundButton target = IconButton(gameScreen, "hint_target", {kSideX, -780}, "ui/icon_hint_target.png", [game] {
        if (game) game->TogglePlayerSelectingHint();
    });
    parts.coinsPerTargetHintText = AddHintLooks(target, HintKind::HINT_TARGET);
    parts.hintSelectIcon = target.icon;

    parts.hintTargetBtn = target.go;
    parts.hintBtn = hint.go;
    parts.hintMultiBtn = multi.go;
    parts.propsObjs = {target.go, hint.go, multi.go, freeCoins, shuffle.go};
    for (GameObject* props : parts.propsObjs) AddPulse(props);

    controller->wordBoardGrid = grid;
    controller->wordBoardList = list;
    controller->letterWheel = wheel;
    controller->selectedLetters = preview;
    controller->extraWords = extra;
    LoadContent(controller);
    if (holderWasActive) controllerHolder->SetActive(true);
    return parts;
}

}  // namespace scenes

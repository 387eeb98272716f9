/*
 * Builds the home story's room, inactive, and fills the fields of its HomeStory component with the
 * objects made on the way. The work goes back to front, because later siblings draw over earlier
 * ones: furnishings, snow, purchase buttons, star counter, back button, and at the end the guide
 * and leave panels. Furnishings come in a poor and a rich look at the same place, kept in two
 * matching sets of fields. The purchase buttons' positions, names, fields and click handlers all
 * depend on one shared item index.
 */
#include "scenes/home_story_builder.h"

#include <string>

#include "guide/falling_snow.h"
#include "guide/home_story.h"
#include "guide/loop_tween.h"
#include "guide/text_verbatim_display.h"
#include "scenes/dialog_card.h"
#include "scenes/scene_kit.h"
#include "ui/scale_to_fit.h"

namespace scenes {

using namespace engine;
using Item = HomeStory::Item;

namespace {

// Where each furnishing stands, on the 1080 x 1920 room: the back wall
// meets the floor at y = -340.
struct Place {
    Vec2 at;
    Vec2 size;
    const char* picture;  // "story/<poor|beauty>_<picture>.png"
};
// Positions are centres. The door's lower edge is at -70 - 560 / 2 = -350, just below the floor
// line, and the fireplace (-160 - 190) and the lamp (-140 - 210) end at the same height. When a
// size changes, the centre has to move with it.
const Place kDoor{{-380, -70}, {300, 560}, "door"};
const Place kWindow{{290, 430}, {360, 400}, "window"};
const Place kPicture{{-20, 260}, {220, 180}, "picture"};
const Place kFireplace{{-20, -160}, {420, 380}, "firetable"};
const Place kLamp{{300, -140}, {160, 420}, "lamp"};
const Place kDesk{{370, -470}, {320, 240}, "desk"};
const Place kCarpet{{-40, -720}, {720, 210}, "carpet"};
const Place kSeat{{180, -680}, {300, 300}, "seat"};
const Vec2 kGirlAt{-250, -600};
const Vec2 kGirlSize{260, 520};

// The buttons, by item: each near its furnishing, clear of the others.
const Vec2 kButtonAt[HomeStory::kItemCount] = {
    {-380, 40}, {290, 440}, {-20, 260}, {-150, -40}, {40, -250}, {-60, -800}, {380, -430}, {200, -650}, {300, -40},
};
// Must keep the order of kButtonAt and of the two field lists in Buttons. The fire is an item of
// its own at index 4, although it is drawn in the same holder as the fire table.
const char* const kButtonNames[HomeStory::kItemCount] = {"door", "window", "picture", "firetable", "fire",
                                                         "carpet", "desk", "seat", "lamp"};

// The story the first run tells, one message a tap.
const char* const kStory[3] = {
    "Brr... since winter came, my little home has grown so cold and bare.",
    "Every level you solve gives me stars, and stars can make this room cosy again.",
    "Let's start with the door, so the icy wind stays outside!",
};

// Picture(true, "seat") gives "story/beauty_seat.png", Picture(false, "seat") gives
// "story/poor_seat.png".
std::string Picture(bool wealthy, const char* name) {
    return std::string("story/") + (wealthy ? "beauty_" : "poor_") + name + ".png";
}

GameObject* Piece(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& picture) {
    GameObject* go = Box(parent, name, at, size);
    AddIcon(go, Art(picture));
    return go;
}

// The object names say "rich_" where the picture files say "beauty_": the rich door is the object
// "rich_door" showing "story/beauty_door.png".
GameObject* Piece(GameObject* parent, bool wealthy, const Place& place) {
    return Piece(parent, std::string(wealthy ? "rich_" : "poor_") + place.picture, place.at, place.size,
                 Picture(wealthy, place.picture));
}

// The room's 1080 x 1920 picture, centred and shrunk to fit a screen of
// another shape, so every furnishing keeps its place on the floor and walls.
GameObject* Stage(GameObject* parent) {
    GameObject* stage = Box(parent, "stage", {0, 0}, {1080, 1920});
    stage->AddComponent<Lumora::ScaleToFit>();
    return stage;
}

// Returns the tween so that callers using Shift can set its direction in m_shift; the Sway and
// Flicker callers have nothing more to set.
LoopTween* AddMotion(GameObject* go, LoopTween::Motion motion, float amount, float halfPeriod) {
    auto* tween = go->AddComponent<LoopTween>();
    tween->m_motion = motion;
    tween->m_amount = amount;
    tween->m_halfPeriod = halfPeriod;
    return tween;
}

// A curtain hanging from the rod at the window's top, swaying from there.
void Curtain(GameObject* window, const std::string& name, float x, const char* picture, float halfPeriod) {
    GameObject* curtain = Piece(window, name, {x, 210}, {140, 420}, picture);
    // With the pivot on the top edge, y = 210 is where the curtain hangs from, and its 420 units
    // reach down to -210, a little past both ends of the 400-high window. The sway also turns
    // around this point.
    RectOf(curtain)->SetPivot({0.5f, 1});
    AddMotion(curtain, LoopTween::Motion::Sway, 4, halfPeriod);
}

// The fire table and the fire of one look under their holder: table first.
GameObject* Fireplace(GameObject* room, bool wealthy) {
    // The children are placed relative to this holder: the fire at y = -100 stands at -160 - 100 =
    // -260 on the stage, close to its purchase button at y = -250.
    GameObject* holder = Box(room, wealthy ? "rich_fireplace" : "poor_fireplace", kFireplace.at, kFireplace.size);
    Piece(holder, "table", {0, 0}, kFireplace.size, Picture(wealthy, "firetable"));
    Piece(holder, "fire", {0, -100}, {180, 144}, Picture(wealthy, "fire"));
    return holder;
}

GameObject* Girl(GameObject* room, bool wealthy) {
    GameObject* girl = Piece(room, wealthy ? "rich_girl" : "poor_girl", kGirlAt, kGirlSize,
                             wealthy ? "story/girl_beauty.png" : "story/girl_poor.png");
    // Only the poor girl shivers, in a short and quick sideways shift. The cold mark is her child,
    // so it shakes with her.
    if (!wealthy) {
        AddIcon(Box(girl, "coldshake", {0, 270}, {260, 260}), Art("story/common_coldshake.png"));
        auto* shiver = AddMotion(girl, LoopTween::Motion::Shift, 3, 0.08f);
        shiver->m_shift = {1, 0};
    }
    return girl;
}

// A purchase button; its children in order: glow, disc, star, plate, the
// star label and the pointer (the sixth).
GameObject* BuyButton(GameObject* room, HomeStory* story, int item, GameObject*& label) {
    GameObject* go = Box(room, std::string(kButtonNames[item]) + "_btn", kButtonAt[item], {170, 170});
    // The item is captured by value, so each button made by the loop in Buttons keeps its own
    // index. The story pointer stays usable because the buttons lie under the object that carries
    // it.
    AddButton(go, [story, item] { story->OnClickBtnObj(item); });
    AddImage(Box(go, "glow", {0, 0}, {200, 200}), Rounded(128, 64), Color(1, 0.85f, 0.45f, 0.35f));
    AddImage(Box(go, "disc", {0, 0}, {150, 150}), Rounded(128, 64), palette::kTerracotta);
    AddIcon(Box(go, "star", {0, 6}, {100, 100}), Art("ui/icon_star.png"));
    AddImage(Box(go, "plate", {0, -92}, {160, 62}), Rounded(64, 30), palette::kCocoa);
    // The caller gets the object, not the text; AddText puts the Text component on that same
    // object. It is a sibling drawn over the plate, with the same place and size.
    label = Box(go, "label", {0, -92}, {160, 62});
    AddText(label, "0/0", 40, palette::kCream);
    GameObject* pointer = Box(go, "pointer", {108, -30}, {130, 130});
    AddIcon(pointer, Art("ui/icon_hand.png"));
    auto* bob = AddMotion(pointer, LoopTween::Motion::Shift, 10, 0.45f);
    // Up and to the left, from the pointer at (108, -30) back towards the button's centre. The two
    // 0.7 parts make a direction of roughly length 1.
    bob->m_shift = {-0.7f, 0.7f};
    // The door's hand is up from the start: the first run's door step
    // shows the door with it.
    pointer->SetActive(item == static_cast<int>(Item::DOOR));
    return go;
}

void StarCounter(GameObject* room, HomeStory* story) {
    GameObject* counter = Box(room, "star_counter", {0, 0}, {300, 110});
    // Hung from the middle of the top edge, so the counter stays 110 below it on a screen of any
    // height.
    AnchorAt(counter, {0.5f, 1}, {0, -110});
    AddImage(counter, Rounded(96, 48), Color(0.29f, 0.18f, 0.13f, 0.85f));
    AddIcon(Box(counter, "star", {-95, 2}, {90, 90}), Art("ui/icon_star.png"));
    story->m_starNumText = AddText(Box(counter, "count", {40, 0}, {180, 100}), "0", 56, palette::kCream);
}

GameObject* BubbleText(GameObject* parent, const std::string& name, const std::string& text) {
    GameObject* go = Fill(parent, name);
    Text* label = AddText(go, text, 44, palette::kCocoa, false);
    // The messages are longer than one line of the 700-wide box they fill, so they have to wrap.
    label->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    return go;
}

// Dovik's speech bubble over her head, its tail at her.
GameObject* Bubble(GameObject* parent) {
    // The lower edge is at -180 - 165 = -345, right at the top of the girl's picture (-600 + 260 =
    // -340). Moving the girl means moving the bubble too.
    GameObject* bubble = Box(parent, "bubble", {85, -180}, {800, 330});
    AddIcon(bubble, Art("ui/chat_bubble.png"));
    GameObject* name = Box(bubble, "name", {-250, 160}, {220, 72});
    AddImage(name, Rounded(64, 32), palette::kTerracotta);
    AddText(Fill(name, "label"), "Dovik", 40, palette::kCream);
    return bubble;
}

void GuidePanel(GameObject* room, HomeStory* story) {
    GameObject* panel = Fill(room, "guide_panel");
    panel->SetActive(false);
    story->m_guidePanel = panel;

    GameObject* messages = Fill(panel, "message_panel");
    // An image without a picture still tints the screen and takes presses, so a tap anywhere moves
    // the story on.
    AddImage(messages, nullptr, Color(0.1f, 0.06f, 0.04f, 0.25f), true);
    AddButton(messages, [story] { story->OnClickGuildStepOne(); });
    GameObject* stage = Stage(messages);
    GameObject* lines = Box(Bubble(stage), "messages", {0, 18}, {700, 200});
    // The addresses of the three fields let the loop below fill them by index, in the order of
    // kStory.
    engine::Ref<GameObject>* slots[3] = {&story->m_guideStep1Msg1, &story->m_guideStep1Msg2, &story->m_guideStep1Msg3};
    for (int i = 0; i < 3; ++i) {
        GameObject* message = BubbleText(lines, "message_" + std::to_string(i + 1), kStory[i]);
        message->AddComponent<TextVerbatimDisplay>()->m_textObject = message->GetComponent<Text>();
        // Each message starts hidden, since all three fill the same box and would otherwise be
        // drawn on top of each other.
        message->SetActive(false);
        *slots[i] = message;
    }
    AddText(Box(stage, "hint", {120, -905}, {600, 60}), "Tap to continue", 40, palette::kCream);

    GameObject* door = Fill(panel, "door_step");
    door->SetActive(false);
    AddImage(door, nullptr, Color(0.1f, 0.06f, 0.04f, 0.25f), true);
    // The whole layer is the button, so a tap anywhere counts as the door step, and the purchase
    // buttons below get no presses while it is up.
    AddButton(door, [story] { story->OnClickGuildStepTwo(); });
    GameObject* doorStage = Stage(door);
    GameObject* note = Box(doorStage, "note", {-200, 560}, {600, 120});
    AddImage(note, Rounded(96, 48), palette::kCream);
    AddText(Fill(note, "label"), "Tap to mend the door", 44, palette::kCocoa);
    AddIcon(Box(doorStage, "hand", {-270, -140}, {150, 150}), Art("ui/icon_hand.png"));
}

void LeavePanel(GameObject* room, HomeStory* story) {
    Card c = DialogCard(room, "main_panel", "Dovik's Home",
                        "Off to play? Every level you finish brings more stars for the room.", 700);
    TextButton(c.card, "help", {-210, -240}, {380, 150}, "ui/button_teal.png", "Decorate", [story] {
        story->OnClickBtnHelp();
    });
    TextButton(c.card, "next", {210, -240}, {380, 150}, "ui/button_green.png", "Play", [story] {
        story->OnClickBtnNext();
    });
    // The field keeps the dialog's root, while the two buttons hang on its card.
    story->m_mainPanel = c.root;
}

// Both looks of every furnishing, poor first, back to front.
void Furnish(GameObject* room, HomeStory* story) {
    HomeStory::HomeElement& poor = story->m_poorHome;
    HomeStory::HomeElement& rich = story->m_wealthyHome;
    // False comes first in these loops, so the rich look is the later sibling and covers the poor
    // one while both are active. The order of the furnishings matters too: the seat is made after
    // the carpet because the two overlap and it has to stand on top.
    for (bool wealthy : {false, true}) {
        GameObject* bg = Piece(room, wealthy ? "rich_home" : "poor_home", {0, 0}, {1080, 1920},
                               wealthy ? "story/beauty_home.jpg" : "story/poor_home.jpg");
        StretchToParent(RectOf(bg));
        (wealthy ? rich : poor).m_homeBackground = bg;
    }
    for (bool wealthy : {false, true}) (wealthy ? rich : poor).m_door = Piece(room, wealthy, kDoor);
    poor.m_window = Piece(room, false, kWindow);
    // The two curtains get different half periods, 1.6 and 1.9, so they drift out of step instead
    // of swinging as one. As children of the poor window they are shown and hidden with it.
    Curtain(poor.m_window.Get(), "curtain_left", -165, "story/poor_curtain1.png", 1.6f);
    Curtain(poor.m_window.Get(), "curtain_right", 165, "story/poor_curtain2.png", 1.9f);
    rich.m_window = Piece(room, true, kWindow);
    for (bool wealthy : {false, true}) (wealthy ? rich : poor).m_picture = Piece(room, wealthy, kPicture);
    for (bool wealthy : {false, true}) (wealthy ? rich : poor).m_firetable = Fireplace(room, wealthy);
    poor.m_lamp = Piece(room, false, kLamp);
    AddMotion(poor.m_lamp.Get(), LoopTween::Motion::Flicker, 0.7f, 0.35f);
    rich.m_lamp = Piece(room, true, kLamp);
    for (bool wealthy : {false, true}) (wealthy ? rich : poor).m_desk = Piece(room, wealthy, kDesk);
    for (bool wealthy : {false, true}) (wealthy ? rich : poor).m_carpet = Piece(room, wealthy, kCarpet);
    for (bool wealthy : {false, true}) (wealthy ? rich : poor).m_seat = Piece(room, wealthy, kSeat);
    // One shadow serves both looks. It is made before the girls so that it lies under them, and as
    // a sibling it keeps still while the poor girl shivers. Its centre, -600 - 255 = -855, is
    // level with her feet at -860.
    AddIcon(Box(room, "girl_shadow", {kGirlAt.x, kGirlAt.y - 255}, {320, 90}), Art("story/common_girlshadow.png"));
    for (bool wealthy : {false, true}) (wealthy ? rich : poor).m_person = Girl(room, wealthy);
}

void Snow(GameObject* room, HomeStory* story) {
    GameObject* snow = Fill(room, "snow");
    snow->AddComponent<FallingSnow>()->SetColor(Color(1, 1, 1, 0.9f));
    story->m_fyingSnowObj = snow;
}

void Buttons(GameObject* room, HomeStory* story) {
    // Both lists follow the item index: entry 4 is the fire, so the button at (40, -250) lands in
    // m_fire. Two entries swapped here would still compile, but the story would then hold the
    // wrong button or label for an item.
    engine::Ref<GameObject>* buttons[HomeStory::kItemCount] = {
        &story->m_btnHome.m_door,   &story->m_btnHome.m_window, &story->m_btnHome.m_picture,
        &story->m_btnHome.m_firetable, &story->m_btnHome.m_fire, &story->m_btnHome.m_carpet,
        &story->m_btnHome.m_desk,   &story->m_btnHome.m_seat,   &story->m_btnHome.m_lamp};
    engine::Ref<GameObject>* labels[HomeStory::kItemCount] = {
        &story->m_starNumHome.m_door,   &story->m_starNumHome.m_window, &story->m_starNumHome.m_picture,
        &story->m_starNumHome.m_firetable, &story->m_starNumHome.m_fire, &story->m_starNumHome.m_carpet,
        &story->m_starNumHome.m_desk,   &story->m_starNumHome.m_seat,   &story->m_starNumHome.m_lamp};
    for (int i = 0; i < HomeStory::kItemCount; ++i) {
        GameObject* label = nullptr;
        GameObject* button = BuyButton(room, story, i, label);
        // Hidden together with its label and pointer, which are its children; the pointer's own
        // active state shows only once the button is active.
        button->SetActive(false);
        *buttons[i] = button;
        *labels[i] = label;
    }
}

}  // namespace

HomeStory* BuildHomeStory(GameObject* dialogs) {
    GameObject* holder = Fill(dialogs, "home_story");
    // The holder and the room inside it are both inactive, so the room appears only after both
    // have been activated.
    holder->SetActive(false);
    GameObject* room = Fill(holder, "room");
    room->SetActive(false);
    // The room covers the screen and keeps presses off what lies below.
    AddImage(room, nullptr, palette::kNight, true);
    auto* story = room->AddComponent<HomeStory>();
    // Furnishings, snow and buttons share this stage and shrink together, so each button stays on
    // its furnishing. The star counter and the back button go on the room itself and keep to the
    // screen's edges.
    GameObject* stage = Stage(room);
    Furnish(stage, story);
    Snow(stage, story);
    Buttons(stage, story);
    StarCounter(room, story);
    GameObject* back = Box(room, "back", {0, 0}, {130, 130});
    AnchorAt(back, {0, 1}, {85, -110});
    AddIcon(back, Art("ui/icon_back.png"));
    AddButton(back, [story] { story->OnClickBtnBack(); });
    story->m_btnBackObj = back;
    // The panels come after the buttons, so that they are drawn over them and get the presses
    // first.
    GuidePanel(room, story);
    LeavePanel(room, story);
    // The component sits on the room, not on the holder, so its game object is the inner one of
    // the two.
    return story;
}

}  // namespace scenes

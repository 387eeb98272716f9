/*
 * Leads the player through ON, TON and TO with a sliding hand. CheckGuideStep and SetGuideStep
 * work out m_stepNum from the level's found words, and StartNextGuide turns it into one of three
 * hand paths. Each path calls StartNextGuide again when it completes, so the hand loops until it
 * is stopped. Alongside this, Update hides the displays on a press or under a dialog and brings
 * the guide back only while m_showLineMark is set, which StarGuide decides.
 */
#include "guide/new_user_guide.h"

#include <algorithm>

#include "data/language_instance.h"
#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/ui_object.h"
#include "foundation/game_constants.h"
#include "puzzle/game_controller.h"
#include "shell/game_screen_dialog.h"

namespace {

constexpr float kPathSeconds = 2.0f;

bool Found(const std::vector<std::string>& found, const char* word) {
    return std::find(found.begin(), found.end(), word) != found.end();
}

// The found words of the level in play; empty without one.
std::vector<std::string> FoundWords() {
    GameController* game = GameController::Instance();
    const auto* level = game ? game->CurrentActiveLevel().get() : nullptr;
    if (!level || !level->levelSaveData) return {};
    return level->levelSaveData->FoundWords;
}

void StartUserGuideOnHub() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->StartUserGuide();
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void NewUserGuide::OpenDialog() {
    GetGameObject()->SetActive(true);
    lines_.clear();
    // Turns m_showLineMark off; while it is off, Update neither shows the displays nor restarts
    // the hand.
    StarGuide(false);
    m_stepNum = 1;
    StartUserGuideOnHub();
}

// Hides the hand object but leaves m_stepNum and a running hand tween alone; StartNextGuide is
// what replaces the tween.
void NewUserGuide::StarGuide(bool showLines) {
    GetGameObject()->SetActive(true);
    ClearLines();
    m_showLineMark = showLines;
    Show(m_tipObj, showLines);
    SetHandShown(false);
    Show(m_lineParentObjs, showLines);
}

// Leaves m_showLineMark as it is, so a press can hide the guide and the release still knows to
// bring it back.
void NewUserGuide::SetGuideEff(bool on) {
    Show(m_tipObj, on);
    Show(m_lineParentObjs, on);
    SetHandShown(false);
}

// Takes the first missing word in teaching order: with only ON found, TON is missing and the step
// becomes 2. With all three found the step number stays as it was and the hand restarts on it.
void NewUserGuide::CheckGuideStep() {
    const std::vector<std::string> found = FoundWords();
    int step = 0;
    if (!Found(found, "ON"))
        step = 1;
    else if (!Found(found, "TON"))
        step = 2;
    else if (!Found(found, "TO"))
        step = 3;
    if (step != 0) {
        m_stepNum = step;
        StartUserGuideOnHub();
    }
    StartNextGuide();
}

void NewUserGuide::SetGuideStep(const std::string& word) {
    const std::vector<std::string> found = FoundWords();
    // The word passed in is not in the saved list yet, so only the other two are looked up. For
    // "ON" with nothing found the step becomes 2; with TON already found it becomes 3.
    const bool on = Found(found, "ON"), ton = Found(found, "TON"), to = Found(found, "TO");
    int step = 0;
    if (word == "ON")
        step = !ton ? 2 : (!to ? 3 : 0);
    else if (word == "TON")
        step = on && !to ? 3 : 0;
    else if (word == "TO")
        step = on ? 2 : 1;
    if (step != 0) {
        m_stepNum = step;
        StartUserGuideOnHub();
    }
    // Only sets the displays and the mark; the hand starts later, when Update sees the release.
    StarGuide(true);
}

void NewUserGuide::StartNextGuide() {
    SetHandShown(false);
    // The old path must go first, or two tweens would write the hand's position at once. A step
    // outside 1 to 3, such as -1 after closing, starts no new path and so ends the loop.
    StopHand();
    ClearLines();
    switch (m_stepNum) {
        case 1: StartHandEffect_One(); break;
        case 2: StartHandEffect_Two(); break;
        case 3: StartHandEffect_Three(); break;
        default: break;
    }
}

// The lists name wheel markers in spelling order: 2 is T, 1 is O and 0 is N, so TON runs 2, 1, 0.
void NewUserGuide::StartHandEffect_One() { RunHandPath(1, "ON", {1, 0}); }
void NewUserGuide::StartHandEffect_Two() { RunHandPath(2, "TON", {2, 1, 0}); }
void NewUserGuide::StartHandEffect_Three() { RunHandPath(3, "TO", {2, 1}); }

void NewUserGuide::CloseNewUserGuide() {
    m_stepNum = -1;
    StopHand();
    Show(m_tipObj, false);
    GetGameObject()->SetActive(false);
}

bool NewUserGuide::BoardCovered() {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    return hub && hub->HasShownDialog();
}

void NewUserGuide::Update() {
    // The guide points at the board: a dialog over it (the room, an offer)
    // hides tip, hand and lines until the board is uncovered again.
    if (BoardCovered()) {
        coveredMark_ = true;
        StopHand();
        SetGuideEff(false);
        return;
    }
    // The first uncovered frame only restores the guide; returning here leaves a press or release
    // of that same frame unhandled.
    if (coveredMark_) {
        coveredMark_ = false;
        if (m_showLineMark) {
            StartNextGuide();
            SetGuideEff(true);
        }
        return;
    }
    if (!m_showLineMark || engine::Input::PointerWentDown()) SetGuideEff(false);
    // A quick click presses and releases within one frame: its release
    // still brings the guide back, or the tip would stay hidden.
    if (m_showLineMark && engine::Input::PointerWentUp()) {
        StartNextGuide();
        SetGuideEff(true);
    }
}

void NewUserGuide::RunHandPath(int step, const char* word, std::initializer_list<size_t> entries) {
    if (m_stepNum != step || !m_handObj) return;
    // Points are gathered in full before the hand is touched, so a missing marker leaves it hidden
    // and unmoved. They are copies: a marker that moves during a run counts from the next run on.
    std::vector<engine::Vec2> points;
    for (size_t entry : entries) {
        if (entry >= m_stepOnePoinRrecTrs.size() || !m_stepOnePoinRrecTrs[entry]) {
            engine::Log::Warning("[NewUserGuide] A hand path needs step markers 0 to 2; the hand stays still.");
            return;
        }
        points.push_back(m_stepOnePoinRrecTrs[entry]->AnchoredPosition());
    }
    engine::Ref<engine::RectTransform> hand(engine::RectOf(m_handObj.Get()));
    hand->SetAnchoredPosition(points.front());
    SetHandShown(true);
    if (m_txtWord) m_txtWord->SetText(word);
    if (m_tipText) {
        if (LanguageInstance* texts = LanguageInstance::GetInstance()) {
            // Needs the three text ids to be consecutive: step 3 reads the one two after
            // CONNECT_WORD_1.
            const int first = static_cast<int>(GameConstants::LanguageTextId::CONNECT_WORD_1);
            m_tipText->SetText(texts->GetLanguage(first + step - 1));
        }
    }

    // Needs at least two points. ON has two, giving one leg of 2 s; TON has three, giving two legs
    // of 1 s.
    const float leg = kPathSeconds / float(points.size() - 1);
    engine::Sequence path = engine::Tweens::NewSequence();
    for (size_t i = 1; i < points.size(); ++i) {
        path.Append(engine::Tweens::To([hand] { return hand ? hand->AnchoredPosition() : engine::Vec2{}; },
                                       [hand](engine::Vec2 p) {
                                           if (hand) hand->SetAnchoredPosition(p);
                                       },
                                       points[i], leg));
    }
    engine::Ref<NewUserGuide> self(this);
    // m_stepNum is read when the path ends, so a step changed on the way takes effect with the
    // next run.
    path.SetTarget(this).OnComplete([self] {
        if (self) self->StartNextGuide();
    });
    handTween_ = path;
}

void NewUserGuide::StopHand() {
    handTween_.Kill();
    handTween_ = {};
}

void NewUserGuide::ClearLines() {
    if (m_lineParentObjs) {
        engine::Transform* parent = m_lineParentObjs->GetTransform();
        // Counting down keeps the remaining indexes valid as children go, and the test before the
        // decrement ends at once for no children.
        for (size_t i = parent->ChildCount(); i-- > 0;)
            engine::GameObject::Destroy(parent->GetChild(i)->GetGameObject());
    }
    lines_.clear();
}

void NewUserGuide::SetHandShown(bool shown) { Show(m_handObj, shown); }

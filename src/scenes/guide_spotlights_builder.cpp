/*
 * Builds four step-by-step guides as full-screen overlays and ties their steps to controls that
 * other builders made. GuideObject creates an overlay, its guide component and one button per
 * step, and grows two lists that share the step index: m_stepRects for the rectangles and
 * m_realStepObjs for the controls. SetSteps then fills the second list, so it has to come after
 * GuideObject. The controls are read from finished dialogs, and a dialog that does not exist yet
 * leaves its step without one. BuildStartGuide is separate: a single overlay and hand aimed at the
 * play button.
 */
#include "scenes/guide_spotlights_builder.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/event_permeate.h"
#include "guide/home_story.h"
#include "guide/home_story_user_guide_dialog.h"
#include "guide/new_user_guide_start.h"
#include "guide/spotlight_image.h"
#include "guide/user_guide_chat_dialog.h"
#include "guide/user_guide_continue_dialog.h"
#include "guide/user_guide_dialog.h"
#include "rewards/daily_dialog.h"
#include "rewards/get_complete_gif_prize_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "scenes/scene_kit.h"
#include "screens/level_complete_popup.h"
#include "shell/game_screen_dialog.h"

namespace scenes {

using namespace engine;

namespace {

const Color kDim(0.04f, 0.03f, 0.06f, SpotlightGuide::kShownAlpha);

// The dim layer with its hole, catching every tap but the target's.
void AddOverlay(GameObject* go, Color color) {
    auto* overlay = go->AddComponent<SpotlightImage>();
    overlay->SetColor(color);
    overlay->raycastTarget = true;
    go->AddComponent<EventPermeate>();
}

// A pointing hand, drawn beside (below and right of) its holder's centre.
GameObject* Hand(GameObject* parent, Vec2 position) {
    GameObject* hand = Box(parent, "hand", position, {150, 150});
    Image* picture = AddIcon(Box(hand, "picture", {70, -90}, {150, 150}), Art("ui/icon_hand.png"));
    // The hand is only a picture; as a press target it would take taps meant for what lies beneath
    // it.
    picture->raycastTarget = false;
    return hand;
}

// The order of the given functions is the order of the steps: function 0 answers the button on
// step_0, and so on.
template <class Guide>
Guide* GuideObject(GameObject* layer, const std::string& name, const std::vector<std::function<void(Guide&)>>& steps) {
    GameObject* parent = Fill(layer, name);
    GameObject* go = Fill(parent, "guide");
    go->SetActive(false);
    AddOverlay(go, kDim);
    auto* guide = go->AddComponent<Guide>();
    // Anchored at the centre of a full-screen parent: anchored positions are
    // offsets from the canvas centre, as the overlay reads them.
    GameObject* rects = Fill(go, "steps");
    for (size_t i = 0; i < steps.size(); ++i) {
        GameObject* rect = Box(rects, "step_" + std::to_string(i), {0, 0}, {10, 10});
        // The step function is copied into the handler because the caller's list is gone after
        // this call. The guide is held as a plain pointer, which works because the button lies
        // under the guide's own object.
        AddButton(rect, [guide, step = steps[i]] { step(*guide); });
        Hand(rect, {0, 0});
        rect->SetActive(false);
        guide->m_stepRects.push_back(RectOf(rect));
        // An empty slot for each rectangle keeps both lists the same length until SetSteps fills
        // them.
        guide->m_realStepObjs.emplace_back();
    }
    return guide;
}

// A missing dialog and a missing child end the same way, with a warning and null, so the step
// simply has no control.
GameObject* On(const Ref<GameObject>& dialog, const std::string& path) {
    GameObject* found = dialog ? dialog->FindChild(path) : nullptr;
    if (!found) Log::Warning("scene: no \"" + path + "\" for a guide step to copy");
    return found;
}

template <class T>
T* DialogOf(const Ref<GameObject>& holder) {
    return holder ? holder->GetComponent<T>() : nullptr;
}

// Controls go in step order, and there must be no more of them than the guide has steps. A null
// still uses up its index, so the controls after it stay with their own steps.
void SetSteps(SpotlightGuide& guide, std::initializer_list<GameObject*> controls) {
    size_t i = 0;
    for (GameObject* control : controls) guide.m_realStepObjs[i++] = control;
}

}  // namespace

void BuildGuideSpotlights(GameObject* canvas, GameScreenDialog& hub, const HomeScreenParts& home) {
    GameObject* layer = Fill(canvas, "guide_layer");
    GameObject* play = home.playImage ? home.playImage->GetGameObject() : nullptr;
    auto* grant = DialogOf<ShowPrizeDialog>(hub.m_showPrizeDialog);
    auto* gift = DialogOf<GetCompleteGifPrizeDialog>(hub.m_getCompleteGifPrizeDialog);
    // Unlike the other dialogs here, the popup is searched for under the canvas instead of read
    // from the hub. It may be null, so each use below tests it.
    auto* popup = canvas->GetComponentInChildren<Lumora::LevelCompletePopup>(true);
    auto* story = DialogOf<HomeStory>(hub.m_homeStoryDialog);

    auto* chat = GuideObject<UserGuideChatDialog>(layer, "chat_guide",
                                                  {&UserGuideChatDialog::OnClickStep_One,
                                                   &UserGuideChatDialog::OnClickStep_Two,
                                                   &UserGuideChatDialog::OnClickStep_Three});
    // A tour of the main screen: play, the home story, the settings.
    SetSteps(*chat, {play, home.menu ? home.menu->FindChild("home_story") : nullptr,
                     home.settingsIcon});
    hub.m_userGuideChatDialog = chat->GetGameObject();

    auto* next = GuideObject<UserGuideContinueDialog>(layer, "continue_guide",
                                                      {&UserGuideContinueDialog::OnClickStep_One,
                                                       &UserGuideContinueDialog::OnClickStep_Two,
                                                       &UserGuideContinueDialog::OnClickStep_Three});
    SetSteps(*next, {grant ? grant->m_okBtnObj.Get() : nullptr, popup ? popup->m_nextBtnObj.Get() : nullptr,
                     gift ? gift->m_freeOrNextBtnObj.Get() : nullptr});
    hub.m_userGuideContinueDialog = next->GetGameObject();

    auto* daily = GuideObject<UserGuideDialog>(layer, "daily_guide",
                                               {&UserGuideDialog::OnClickStep_One, &UserGuideDialog::OnClickStep_Two,
                                                &UserGuideDialog::OnClickStep_Three, &UserGuideDialog::OnClickStep_Four,
                                                &UserGuideDialog::OnClickStep_Five});
    auto* calendar = DialogOf<DailyDialog>(hub.m_dailyDialog);
    // Five controls for five steps: the daily icon, the calendar's claim button, the prize's OK
    // button, the calendar's close button, then play.
    SetSteps(*daily, {home.dailyIconObj, calendar ? calendar->m_btnGetObj.Get() : nullptr,
                      grant ? grant->m_okBtnObj.Get() : nullptr, On(hub.m_dailyDialog, "card/close"), play});

    auto* homeStory = GuideObject<HomeStoryUserGuideDialog>(layer, "home_story_guide",
                                                            {&HomeStoryUserGuideDialog::OnClickStep_One,
                                                             &HomeStoryUserGuideDialog::OnClickStep_Two,
                                                             &HomeStoryUserGuideDialog::OnClickStep_Three});
    // The furnishing comes from the room when it opens.
    SetSteps(*homeStory, {popup ? popup->m_storyBtnObj.Get() : nullptr, nullptr,
                          story ? On(story->m_notEnoughStarDialog, "card/continue") : nullptr});
    if (popup) popup->m_homeStoryUserGuideDialog = homeStory->GetGameObject();
}

GameObject* BuildStartGuide(GameObject* menu, GameObject* play) {
    GameObject* go = Fill(menu, "start_guide");
    go->SetActive(false);
    AddOverlay(go, Color(0.04f, 0.03f, 0.06f, 0.6f));
    auto* guide = go->AddComponent<NewUserGuideStart>();
    guide->m_target = RectOf(play);
    // The holder's position is worked out from the play button's, which fits because both lie
    // directly in full-screen parents with the same centre. For play at (0, -190) the holder
    // stands at (200, -170).
    const Vec2 at = RectOf(play)->AnchoredPosition();
    guide->m_startHandObj = Hand(Box(go, "hand_holder", {at.x + 200, at.y + 20}, {150, 150}), {0, 0});
    return go;
}

}  // namespace scenes

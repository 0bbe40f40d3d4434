// The menu's side of the missions: their cards, and the panel that continues where the player stands.

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/format.h"
#include "engine/platform/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/foundation/game_stats.h"
#include "game/gameflow/level_lock.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/loading.h"
#include "game/gameflow/sub_panel.h"
#include "game/interface/localisation/localizator.h"
#include "game/interface/windows/window_agregator.h"

namespace game {
namespace {

using Progress = LocationInfoManager;

/// Base of the panels that show a mission's location and how far it has been played. Each part may be left out.
class MissionPanel : public AbstractSubPanel {
public:
    static void Describe(Schema<MissionPanel>& schema) {
        schema.Field("locationTxt", &MissionPanel::locationTxt);
        schema.Field("missionTxt", &MissionPanel::missionTxt);
        schema.Field("locationImg", &MissionPanel::locationImg);
        schema.Field("missionImg", &MissionPanel::missionImg);
    }

protected:
    void ShowLocation(const LocationsInfo& location) const {
        if (locationTxt) {
            locationTxt->SetText(Localizator::GetString(location.key));
        }
        if (locationImg) {
            locationImg->SetSprite(location.icon);
        }
    }

    // GetLevel counts from zero, so one is added for display: level 2 of a five-level mission
    // gives reached 3, a fill of 0.6 and the text "3/5". Both operands are cast to float because
    // an integer division would leave the bar empty until the last level.
    void ShowProgress(const MissionsInfo& mission) const {
        const int reached = Progress::GetLevel(mission.Id()) + 1;
        if (missionImg) {
            missionImg->SetFillAmount(static_cast<float>(reached) / static_cast<float>(mission.LevelCount()));
        }
        if (missionTxt) {
            missionTxt->SetText(fmt::format("{}/{}", reached, mission.LevelCount()));
        }
    }

    // Protected, unlike the other parts, because CurrentMissionSubPanel also hides the object that
    // carries it.
    Ref<Text> missionTxt;

private:
    Ref<Text> locationTxt;
    Ref<Image> locationImg;
    Ref<Image> missionImg;
};

/// One level on a mission's card.
struct LevelItem {
    static void Describe(Schema<LevelItem>& schema) {
        schema.Field("MissionSignImg", &LevelItem::MissionSignImg);
        schema.Field("ModeImg", &LevelItem::ModeImg);
    }

    Ref<Image> MissionSignImg;
    Ref<Image> ModeImg;
};

/// A mission's card.
class MissionSubPanel final : public MissionPanel {
public:
    static void Describe(Schema<MissionSubPanel>& schema) {
        schema.Inherit<MissionPanel>();
        schema.Field("currentMissionInfo", &MissionSubPanel::currentMissionInfo);
        schema.Field("levelData", &MissionSubPanel::levelData);
        schema.Field("windowAsset", &MissionSubPanel::windowAsset);
        schema.Field("needClosed", &MissionSubPanel::needClosed);
        schema.Field("vipItem", &MissionSubPanel::vipItem);
        schema.Field("availableObject", &MissionSubPanel::availableObject);
        schema.Field("notAvailableObject", &MissionSubPanel::notAvailableObject);
        schema.Field("selectedMissionObj", &MissionSubPanel::selectedMissionObj);
        schema.Field("requiredLevel", &MissionSubPanel::requiredLevel);
        schema.Field("selectColor", &MissionSubPanel::selectColor);
        schema.Field("unSelectColor", &MissionSubPanel::unSelectColor);
        schema.Field("finishedColor", &MissionSubPanel::finishedColor);
        schema.Field("unavailableColor", &MissionSubPanel::unavailableColor);
        schema.Field("levelsItem", &MissionSubPanel::levelsItem);
        schema.Operation("SelectMission", &MissionSubPanel::SelectMission);
        schema.Operation("OpenShop", &MissionSubPanel::OpenShop);
    }

    // Needs currentMissionInfo to be set. MissionSorter calls this from outside on its listed
    // panels, so a card without a mission must not be put in that list.
    bool IsOwned() const { return currentMissionInfo->ItemShop()->IsBought(); }

    // Makes this card's mission the current one and points the load button at the scene of its
    // location. The button is looked up in Init; when the scene has none, only the progress
    // changes.
    void SelectMission() {
        Progress::SetLocation(currentMissionInfo->locationsInfo->id);
        Progress::SetMission(currentMissionInfo->Id());
        if (loadBtn) {
            loadBtn->SetSceneSettings(currentMissionInfo->locationsInfo->sceneSettings);
        }
    }

    void OpenShop() {
        // Once vipItem is bought the call does nothing. Otherwise the sub-panel number is set
        // before the window is requested, so that code run by the opening already reads 0.
        if (!vipItem->IsBought()) {
            *GameStats::NumberOfShopSubPanel = 0;
            WindowAgregator::SetWindowWithParam(windowAsset, needClosed);
        }
    }

private:
    static constexpr const char* AVAILABLE_KEY = "LevelAvailable";
    // Both the localisation key and a template. {0} and {2} take the opening and closing colour
    // tags and {1} takes the level, so a translation has to keep all three placeholders.
    static constexpr const char* LEVEL_KEY = "{0}Level {1} {2} required";

    // A card without a mission is left as content authored it. Subscribe makes the same check, so
    // RefreshData, which uses the mission unchecked, is not reached for such a card.
    void Init() override {
        if (!currentMissionInfo) {
            return;
        }
        RefreshData();
        RefreshAvailability();
        ShowLocation(*currentMissionInfo->locationsInfo);
        loadBtn = Scene::Find<LoadBtn>();
    }

    void Subscribe() override {
        if (currentMissionInfo) {
            // A change of location or mission redraws only what RefreshData covers. The location
            // and the availability are drawn by Init alone, so a level gained in between does not
            // open the card until Init runs again.
            Listen(Progress::onChangeLocation, &MissionSubPanel::RefreshData);
            Listen(Progress::onChangeMission, &MissionSubPanel::RefreshData);
        }
    }

    void RefreshData() {
        const int mission = currentMissionInfo->Id();
        ShowProgress(*currentMissionInfo);
        selectedMissionObj->SetActive(Progress::Mission() == mission);
        // An item's place in levelsItem is its level number, so content must list the items in
        // level order. The count moves on even when an item has neither image, which keeps the
        // later items matched to their levels.
        for (int level = 0; const LevelItem& item : levelsItem) {
            if (item.MissionSignImg) {
                item.MissionSignImg->SetColor(LevelColor(mission, level));
            }
            if (item.ModeImg) {
                item.ModeImg->SetSprite(Progress::GetGameModeInfo(mission, level)->icon);
            }
            ++level;
        }
    }

    // The order of the checks matters. An unavailable level is marked as such even if it is the
    // selected one, and an available level that is not selected gets unSelectColor even if it is
    // finished. Only a level that passes both checks is told apart by finishedColor and
    // selectColor.
    Color LevelColor(int mission, int level) const {
        if (!Progress::GetAvailableLevel(mission, level)) {
            return unavailableColor;
        }
        if (level != Progress::GetSelectLevel(Progress::SelectMission())) {
            return unSelectColor;
        }
        return Progress::GetFinishedLevel(mission, level) ? finishedColor : selectColor;
    }

    // A bought mission is available whatever the player's level, and its shop item and requirement
    // text are then left alone. Otherwise reaching the required level is enough: with 5 needed, a
    // value of 5 opens the card and 4 does not.
    void RefreshAvailability() {
        bool available = IsOwned();
        if (!available) {
            const int needed = currentMissionInfo->RequiredLevel();
            available = levelData->Value() >= needed;
            // The outcome is handed over when it is false as well as when it is true, under a key
            // of its own that names the level as the source.
            currentMissionInfo->ItemShop()->SetBoughtFromSource(available, AVAILABLE_KEY);
            // The placeholders are filled before the upper-casing, so the tags go through ToUpper
            // with the words. For a needed level of 5 and a translation equal to the key, the text
            // before that step is "<color=#24D1FDFF>Level 5 </color> required".
            requiredLevel->SetText(ToUpper(
                FillPlaceholders(Localizator::GetString(LEVEL_KEY), {"<color=#24D1FDFF>", needed, "</color>"})));
        }
        // The two objects are exact opposites, so one of them is switched on and the other off.
        availableObject->SetActive(available);
        notAvailableObject->SetActive(!available);
    }

    Ref<MissionsInfo> currentMissionInfo;
    Ref<GamePointData> levelData;
    Ref<WindowAsset> windowAsset;
    bool needClosed = false;
    Ref<ItemShop> vipItem;
    Ref<SceneObject> availableObject;
    Ref<SceneObject> notAvailableObject;
    Ref<SceneObject> selectedMissionObj;
    Ref<Text> requiredLevel;
    Color selectColor;
    Color unSelectColor;
    Color finishedColor;
    Color unavailableColor;
    std::vector<LevelItem> levelsItem;
    // Not a schema field: it stays null until Init finds the button in the scene, and
    // SelectMission checks for that.
    Ref<LoadBtn> loadBtn;
};

// A button that makes its mission and that mission's location current. Unlike a card's
// SelectMission, it gives the load button the scene settings authored on itself, not those of the
// location, and it needs loadBtn to be set in content.
class SelectMissionButton final : public AbstractButtonView {
public:
    static void Describe(Schema<SelectMissionButton>& schema) {
        schema.Field("missionsInfo", &SelectMissionButton::missionsInfo);
        schema.Field("sceneSettings", &SelectMissionButton::sceneSettings);
        schema.Field("loadBtn", &SelectMissionButton::loadBtn);
    }

private:
    void OnButtonClicked() override {
        Progress::SetMission(missionsInfo->Id());
        Progress::SetLocation(missionsInfo->locationsInfo->id);
        loadBtn->SetSceneSettings(sceneSettings);
    }

    Ref<MissionsInfo> missionsInfo;
    Ref<SceneSettings> sceneSettings;
    Ref<LoadBtn> loadBtn;
};

/// Says that the lock on its object guards a mission.
class MissionLock final : public Component {
public:
    static void Describe(Schema<MissionLock>& schema) { schema.Field("missionsInfo", &MissionLock::missionsInfo); }

    // The mission is compared first, so the lock view is required only when the question concerns
    // this component's own mission. That view must sit on the same object. For another mission the
    // answer is false, whatever the state of the lock.
    bool Bars(Ref<MissionsInfo> mission) const {
        return mission == missionsInfo && !Owner().Require<AbstractLockLevelView>()->IsUnlocked();
    }

private:
    Ref<MissionsInfo> missionsInfo;
};

/// Shows where the player stands, after moving on from a mission that is completed or that a MissionLock below it bars.
class CurrentMissionSubPanel final : public MissionPanel {
public:
    static void Describe(Schema<CurrentMissionSubPanel>& schema) {
        schema.Inherit<MissionPanel>();
        schema.Field("modeImg", &CurrentMissionSubPanel::modeImg);
        schema.Field("modeTxt", &CurrentMissionSubPanel::modeTxt);
        schema.Field("filingView", &CurrentMissionSubPanel::filingView);
        schema.Field("lastMissionButton", &CurrentMissionSubPanel::lastMissionButton);
    }

private:
    void Init() override {
        // The choice is made once and kept, because the setters below change the current mission
        // that MissionToContinue starts from.
        const Ref<MissionsInfo> mission = MissionToContinue();
        const int id = mission->Id();
        // The chosen mission is stored as both the selected and the current one before anything is
        // drawn, so the stored progress and the panel agree even when the player was moved on.
        Progress::SetSelectLocation(mission->locationsInfo->id);
        Progress::SetSelectMission(id);
        Progress::SetMission(id);
        lastMissionButton->SetSceneSettings(mission->locationsInfo->sceneSettings);

        ShowLocation(*mission->locationsInfo);
        ShowProgress(*mission);
        // With a single level the counter could only read "1/1" and the bar would be full, so both
        // are hidden.
        if (filingView) {
            filingView->SetActive(mission->LevelCount() > 1);
        }
        if (missionTxt) {
            missionTxt->Owner().SetActive(mission->LevelCount() > 1);
        }
        // GetLevel is used here without the added one, since the mode is looked up by the
        // zero-based level.
        ShowMode(*Progress::GetGameModeInfo(id, Progress::GetLevel(id)));
    }

    // The panel follows no later change of progress; it keeps what Init drew.
    void Subscribe() override {}

    // A mission is open when it is not completed and no lock below this panel bars it. Inactive
    // children are searched too, so a lock on a hidden object still counts. With no locks at all,
    // only completion matters.
    bool IsOpen(Ref<MissionsInfo> mission) const {
        return !mission->MissionCompleted() &&
               std::ranges::none_of(Owner().GetAllInChildren<MissionLock>(Inactive::Include),
                                    [mission](Ref<MissionLock> lock) { return lock->Bars(mission); });
    }

    // Prefers the current mission, then takes the first open one in list order, which may lie
    // before the current one. If the first two of three missions are completed and the second is
    // current, the third is chosen. When none is open the first of the list is returned, so the
    // list must not be empty.
    Ref<MissionsInfo> MissionToContinue() const {
        if (IsOpen(Progress::CurrentMissionInfo())) {
            return Progress::CurrentMissionInfo();
        }
        const std::vector<Ref<MissionsInfo>>& missions = Progress::Instance()->MissionsInfo();
        const auto open = std::ranges::find_if(missions, [this](Ref<MissionsInfo> mission) { return IsOpen(mission); });
        return open != missions.end() ? *open : missions.front();
    }

    void ShowMode(const GameModeInfo& mode) const {
        if (modeTxt) {
            modeTxt->SetText(Localizator::GetString(mode.key));
        }
        if (modeImg) {
            // A mode without a sign hides the image's whole object, so no blank picture is left in
            // its place.
            modeImg->Owner().SetActive(static_cast<bool>(mode.sign));
            modeImg->SetSprite(mode.sign);
            if (mode.sign) {
                // Comes after SetSprite, because the native size is that of the sprite just set,
                // and is skipped when there is none.
                modeImg->SetNativeSize();
            }
        }
    }

    Ref<Image> modeImg;
    Ref<Text> modeTxt;
    Ref<SceneObject> filingView;
    Ref<LoadLastMissionButton> lastMissionButton;
};

/// Puts the cards of the owned missions first.
class MissionSorter final : public Component {
public:
    static void Describe(Schema<MissionSorter>& schema) {
        schema.Field("missionPanels", &MissionSorter::missionPanels);
        schema.Field("index", &MissionSorter::index);
    }

private:
    void OnStart() override {
        for (const Ref<MissionSubPanel>& panel : missionPanels) {
            if (panel->IsOwned()) {
                // Each owned card takes the next place, and the others fall in behind. If only the
                // second and fourth panels are owned and index starts at 0, they move to places 0
                // and 1 and keep their order. A higher authored index leaves the places before it
                // untouched.
                panel->Owner().SetSiblingIndex(index++);
            }
        }
    }

    std::vector<Ref<MissionSubPanel>> missionPanels;
    int index = 0;
};

/// Scrolls the list on its object to the mission that was current when it woke.
class MissionScrollChanger final : public Component {
    void OnWake() override {
        scrollRect = Owner().Require<ScrollRect>();
        // The index of the last mission. The size is cast before the subtraction, so an empty list
        // gives -1 and not a huge unsigned number.
        maxMissions = static_cast<int>(Progress::Instance()->MissionsInfo().size()) - 1;
        currentMissions = Progress::Mission();
    }

    void OnEnable() override {
        // The list stops one card short of the current mission. With five missions, mission 3
        // gives 2 / 4 = 0.5, while missions 0 and 1 both give the start of the list.
        const auto passed = static_cast<float>(std::max(currentMissions - 1, 0));
        // A list of one mission or none would make the divisor 0 or -1, so it is put at its start.
        scrollRect->SetHorizontalNormalizedPosition(maxMissions > 0 ? passed / static_cast<float>(maxMissions) : 0);
    }

    Ref<ScrollRect> scrollRect;
    int maxMissions = 0;
    int currentMissions = 0;
};

/// Offers a load button, by showing its parent, while the current mission is one of a list.
class MissionContainerView final : public Component {
public:
    static void Describe(Schema<MissionContainerView>& schema) {
        schema.Field("missionsInfos", &MissionContainerView::missionsInfos);
        schema.Field("loadButton", &MissionContainerView::loadButton);
    }

private:
    void OnEnable() override {
        Listen(Progress::onChangeMission, &MissionContainerView::Refresh);
        // The event tells only of later changes, so the state at the time of enabling has to be
        // drawn directly.
        Refresh();
    }

    void Refresh() {
        const Ref<MissionsInfo> mission = Progress::CurrentMissionInfo();
        const bool listed = std::ranges::find(missionsInfos, mission) != missionsInfos.end();
        // The scene settings are set before the button is shown. For a mission outside the list
        // they stay as they were, which does not show because the parent is hidden.
        if (listed) {
            loadButton->SetSceneSettings(mission->locationsInfo->sceneSettings);
        }
        loadButton->Owner().Parent()->SetActive(listed);
    }

    std::vector<Ref<MissionsInfo>> missionsInfos;
    Ref<LoadBtn> loadButton;
};

// MissionPanel and LevelItem are not in the list: the first serves only as a base, and the second
// is a plain struct described as part of a card.
const Registration<MissionSubPanel, SelectMissionButton, MissionLock, CurrentMissionSubPanel, MissionSorter,
                   MissionScrollChanger, MissionContainerView>
    registration;

}  // namespace
}  // namespace game

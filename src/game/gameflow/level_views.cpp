// Views that show or hide parts of a screen by a level's rules and by the progress.

#include "game/foundation/object_lists.h"
#include "game/gameflow/level_progress.h"

namespace game {

namespace {

/// Raises one of two events by whether its level has a rule switched on.
class AbstractModeView : public Component {
public:
    static void Describe(Schema<AbstractModeView>& schema) {
        schema.Field("currentLevel", &AbstractModeView::currentLevel);
        schema.Field("onExist", &AbstractModeView::onExist);
        schema.Field("onNotExist", &AbstractModeView::onNotExist);
    }

    void SetLevelInfo(Ref<LevelsInfo> level) {
        currentLevel = level;
        Refresh();
    }

protected:
    virtual const GameModuleSettings& moduleSettings() const = 0;

    Ref<LevelsInfo> currentLevel;

private:
    void OnEnable() override { Refresh(); }

    void Refresh() {
        if (currentLevel) {
            (moduleSettings().active ? onExist : onNotExist)();
        }
    }

    AuthoredEvent<> onExist;
    AuthoredEvent<> onNotExist;
};

class PointSettingsView final : public AbstractModeView {
    const GameModuleSettings& moduleSettings() const override { return currentLevel->pointSettings; }
};

class TimerSettingsView final : public AbstractModeView {
    const GameModuleSettings& moduleSettings() const override { return currentLevel->timerSettings; }
};

class EnemySettingsView final : public AbstractModeView {
    const GameModuleSettings& moduleSettings() const override { return currentLevel->enemySettings; }
};

class ModeViewContainer final : public Component {
public:
    static void Describe(Schema<ModeViewContainer>& schema) {
        schema.Field("modeViews", &ModeViewContainer::modeViews);
    }

    void SetLevelInfo(Ref<LevelsInfo> level) {
        for (const Ref<AbstractModeView>& view : modeViews) {
            view->SetLevelInfo(level);
        }
    }

private:
    std::vector<Ref<AbstractModeView>> modeViews;
};

/// Hands the current level to the container on its object, each time it is enabled.
class LevelViewController final : public Component {
    void OnWake() override { container = Owner().Require<ModeViewContainer>(); }
    void OnEnable() override { container->SetLevelInfo(LocationInfoManager::CurrentLevelInfo()); }

    Ref<ModeViewContainer> container;
};

/// Shows its objects if its level is the current one when it is enabled.
class CurrentLevelView final : public Component {
public:
    static void Describe(Schema<CurrentLevelView>& schema) {
        schema.Field("levelInfo", &CurrentLevelView::levelInfo);
        schema.Field("levelObjects", &CurrentLevelView::levelObjects);
    }

private:
    void OnEnable() override { SetAllActive(levelObjects, levelInfo == LocationInfoManager::CurrentLevelInfo()); }

    Ref<LevelsInfo> levelInfo;
    std::vector<Ref<SceneObject>> levelObjects;
};

/// Shows its object while its level is the current one, following each choice of a mission.
class SelectedLevelView final : public Component {
public:
    static void Describe(Schema<SelectedLevelView>& schema) {
        schema.Field("levelsInfo", &SelectedLevelView::levelsInfo);
        schema.Field("levelView", &SelectedLevelView::levelView);
    }

private:
    void OnEnable() override {
        Listen(LocationInfoManager::onChangeMission, &SelectedLevelView::Update);
        Update();
    }

    void Update() {
        if (levelsInfo) {
            levelView->SetActive(levelsInfo == LocationInfoManager::CurrentLevelInfo());
        }
    }

    Ref<LevelsInfo> levelsInfo;
    Ref<SceneObject> levelView;
};

/// Shows its object if its level has ever been entered.
class LevelPlayedView final : public Component {
public:
    static void Describe(Schema<LevelPlayedView>& schema) {
        schema.Field("missionsInfo", &LevelPlayedView::missionsInfo);
        schema.Field("levelsInfo", &LevelPlayedView::levelsInfo);
        schema.Field("levelPlayedView", &LevelPlayedView::levelPlayedView);
    }

private:
    void OnEnable() override {
        levelPlayedView->SetActive(missionsInfo && levelsInfo &&
                                   LevelPlayedHandler::LevelPlayed(*levelsInfo, *missionsInfo));
    }

    Ref<MissionsInfo> missionsInfo;
    Ref<LevelsInfo> levelsInfo;
    Ref<SceneObject> levelPlayedView;
};

const Registration<PointSettingsView, TimerSettingsView, EnemySettingsView, ModeViewContainer, LevelViewController,
                   CurrentLevelView, SelectedLevelView, LevelPlayedView>
    registration;

}  // namespace
}  // namespace game

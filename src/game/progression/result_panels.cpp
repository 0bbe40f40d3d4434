// How a result window shows what the level earned. These panels pay nothing: they work the award out from the counters,
// so they must be enabled before GameOverSubPanel has changed those. Only content names them.

#include <fmt/format.h>

#include "engine/platform/format.h"
#include "engine/ui/image.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/readouts.h"
#include "game/interface/audio/audio_manager.h"
#include "game/progression/experience.h"

namespace game {
namespace {

// The default for the speed fields below. They hold a duration in seconds, so a larger value makes
// the animation slower.
constexpr float kDefaultSeconds = 2;

// Does nothing when there is no AudioManager, so the panels also work in a scene without sound.
void PlayAwardSound() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->PlayLvlUp();
    }
}

// Base that copies the level and experience into plain fields when a panel is enabled. The derived
// panels animate from these copies, so a counter that changes during the animation does not
// disturb the bar.
class ExperienceAwardPanel : public Component {
public:
    static void Describe(Schema<ExperienceAwardPanel>& schema) {
        schema.Field("vip", &ExperienceAwardPanel::vip);
        schema.Field("levelData", &ExperienceAwardPanel::levelData);
        schema.Field("expData", &ExperienceAwardPanel::expData);
    }

protected:
    // Call this first in OnEnable, since the other fields are 0 until then. The level is read
    // before the total that depends on it. It also writes: the counter's MaxValue becomes the
    // total of the current level.
    void ReadCounters() {
        currentLevel = levelData->Value();
        currentExp = expData->Value();
        totalExp = expData->TotalExperience(currentLevel);
        expData->MaxValue = totalExp;
        gainExp = expData->GainExperience(vip->IsBought());
    }

    Ref<ExperienceData> expData;
    int currentLevel = 0;
    int currentExp = 0;
    int totalExp = 0;
    int gainExp = 0;

private:
    Ref<ItemShop> vip;
    Ref<GamePointData> levelData;
};

/// Chooses between the plain bar and the one that passes a player level.
class ResultXPPanel final : public ExperienceAwardPanel {
public:
    static void Describe(Schema<ResultXPPanel>& schema) {
        schema.Inherit<ExperienceAwardPanel>();
        schema.Field("resultXPSubPanel", &ResultXPPanel::resultXPSubPanel);
        schema.Field("resultLevelUPSubPanel", &ResultXPPanel::resultLevelUPSubPanel);
    }

private:
    static void AddSubPanel(Ref<SceneObject> panel, bool condition) { panel->SetActive(condition); }

    void OnEnable() override {
        ReadCounters();
        // Reaching the total exactly already counts as a level up. With 80 of 100, a gain of 20
        // chooses the level-up panel, and a gain of 19 the plain bar.
        const bool levelUp = currentExp + gainExp >= totalExp;
        // The conditions are opposites, so exactly one of the two is switched on. Each sub panel
        // reads the counters again for itself.
        AddSubPanel(resultXPSubPanel, !levelUp);
        AddSubPanel(resultLevelUPSubPanel, levelUp);
    }

    Ref<SceneObject> resultXPSubPanel;
    Ref<SceneObject> resultLevelUPSubPanel;
};

class ExperienceBarPanel : public ExperienceAwardPanel {
public:
    static void Describe(Schema<ExperienceBarPanel>& schema) {
        schema.Inherit<ExperienceAwardPanel>();
        schema.Field("speed", &ExperienceBarPanel::speed);
        schema.Field("expImg", &ExperienceBarPanel::expImg);
        schema.Field("expTxt", &ExperienceBarPanel::expTxt);
        schema.Field("levelValueText", &ExperienceBarPanel::levelValueText);
    }

protected:
    // Animates the bar and its texts between two amounts of experience, then calls done. It uses
    // currentLevel and totalExp as they stand, so both must be right before the call.
    void Fill(int from, int to, float seconds, std::function<void()> done = {}) {
        Write(levelValueText, fmt::to_string(currentLevel));
        const Tween tween{
            .from = static_cast<float>(from), .to = static_cast<float>(to), .seconds = seconds, .realTime = true};
        // Draws the starting value at once, so the bar does not keep its old state until the first
        // step of the tween.
        Refresh(tween.from);
        StartTween(
            tween, [this](float value) { Refresh(value); }, std::move(done));
    }

    float speed = kDefaultSeconds;

private:
    // Text and bar share one rounded number, so they agree at each step. The total must not be 0,
    // as the fill is a division by it. The casts make that a float division: 30 of 100 fills 0.3,
    // where integers would give 0.
    void Refresh(float value) {
        const auto shown = static_cast<float>(RoundHalfToEven(value));
        const auto total = static_cast<float>(totalExp);
        for (const Ref<Text>& text : expTxt) {
            Write(text, ShareText(shown, total));
        }
        expImg->SetFillAmount(shown / total);
    }

    Ref<Image> expImg;
    std::vector<Ref<Text>> expTxt;
    Ref<Text> levelValueText;
};

class ResultXPSubPanel final : public ExperienceBarPanel {
public:
    static void Describe(Schema<ResultXPSubPanel>& schema) {
        schema.Inherit<ExperienceBarPanel>();
        schema.Field("xpValueText", &ResultXPSubPanel::xpValueText);
    }

private:
    void OnEnable() override {
        ReadCounters();
        // With 30 of 100 and a gain of 20, the bar moves from 0.3 to 0.5 while the text counts up
        // to 20 in the same time.
        Fill(currentExp, currentExp + gainExp, speed);
        PlayAwardSound();
        CountUp(*this, xpValueText, gainExp, speed);
    }

    Ref<Text> xpValueText;
};

/// Fills the bar, steps the level up, and fills the bar again with what is left over.
class ResultLevelUPSubPanel final : public ExperienceBarPanel {
public:
    static void Describe(Schema<ResultLevelUPSubPanel>& schema) {
        schema.Inherit<ExperienceBarPanel>();
        schema.Field("onLevelUp", &ResultLevelUPSubPanel::onLevelUp);
    }

private:
    void OnEnable() override {
        ReadCounters();
        const int newTotalExp = expData->TotalExperience(currentLevel + 1);
        // What remains for the next level. With 80 of 100 and a gain of 35 this is 15: the bar
        // runs from 80 to 100, then from 0 to 15 of the new total. An exact hit leaves 0.
        const int overflow = currentExp + gainExp - totalExp;
        // Replaces the old level's total that ReadCounters has just stored. The totalExp field
        // keeps the old one for now, because the first fill is still measured against it.
        expData->MaxValue = newTotalExp;
        // The callback runs after this method has returned, so it holds copies of the locals. Each
        // fill gets half the time, and both together last speed seconds.
        Fill(currentExp, totalExp, speed / 2, [=, this] {
            // The level and the total must change before the second Fill, which writes the one and
            // divides by the other.
            ++currentLevel;
            totalExp = newTotalExp;
            Fill(0, overflow, speed / 2);
            // Raised as the second fill begins, not when it ends.
            onLevelUp();
        });
        PlayAwardSound();
    }

    AuthoredEvent<> onLevelUp;
};

// Counts up the respect for the current mission and level. It needs no experience counters, so it
// stands outside the ExperienceAwardPanel family.
class ResultRespectSubPanel final : public Component {
public:
    static void Describe(Schema<ResultRespectSubPanel>& schema) {
        schema.Field("vip", &ResultRespectSubPanel::vip);
        schema.Field("respectText", &ResultRespectSubPanel::respectText);
        schema.Field("speed", &ResultRespectSubPanel::speed);
    }

private:
    void OnEnable() override {
        const int mission = LocationInfoManager::Mission();
        const int level = LocationInfoManager::GetLevel(mission);
        CountUp(*this, respectText, LocationInfoManager::GetModeRespect(mission, level, vip->IsBought()), speed);
        PlayAwardSound();
    }

    Ref<ItemShop> vip;
    Ref<Text> respectText;
    float speed = kDefaultSeconds;
};

const Registration<ResultXPPanel, ResultXPSubPanel, ResultLevelUPSubPanel, ResultRespectSubPanel> registration;

}  // namespace
}  // namespace game

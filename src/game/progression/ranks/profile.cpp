/*
 * Stores short texts of the player's profile in the player's preferences and shows the nickname,
 * level and experience. A ProfileData asset keeps one text under a key made from its id and
 * announces a change only after storing it. The nickname panel reads and writes such an asset,
 * while the level view follows the change event of its points and counts towards the new value.
 * The two experience views read their data once, at the start, and do not follow later changes.
 */
#include "game/progression/ranks/profile.h"

#include "engine/platform/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/foundation/player_prefs.h"
#include "game/gameflow/sub_panel.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/experience.h"
#include "game/progression/item_shop.h"

namespace game {

void ProfileData::Describe(Schema<ProfileData>& schema) {
    schema.Field("id", &ProfileData::id);
    schema.Field("defaultValue", &ProfileData::defaultValue);
}

std::string ProfileData::Value() const {
    // Once stored, the default is an ordinary value: a different defaultValue in later content
    // does not reach a player who already has the key. Storing it here raises no event.
    if (!PlayerPrefsHelper::HasKey(Key())) {
        PlayerPrefsHelper::SetString(Key(), defaultValue);
    }
    return PlayerPrefsHelper::GetString(Key());
}

void ProfileData::SetValue(const std::string& value) {
    // An equal text is neither written nor announced, so a listener that sets the same text again
    // does not start a loop.
    if (PlayerPrefsHelper::GetString(Key()) != value) {
        PlayerPrefsHelper::SetString(Key(), value);
        // Comes after the write, so listeners that call Value already get the new text.
        onChangeProfileData();
    }
}

namespace {

/// Lets the player edit the nickname, and colours it while an item is owned.
class UserProfileSubPanel final : public AbstractSubPanel {
public:
    static void Describe(Schema<UserProfileSubPanel>& schema) {
        schema.Field("profileName", &UserProfileSubPanel::profileName);
        schema.Field("nickNameInputField", &UserProfileSubPanel::nickNameInputField);
        schema.Field("premiumItemShop", &UserProfileSubPanel::premiumItemShop);
        schema.Field("nickNameText", &UserProfileSubPanel::nickNameText);
        schema.Field("premiumColor", &UserProfileSubPanel::premiumColor);
        schema.Field("usualColor", &UserProfileSubPanel::usualColor);
    }

private:
    void Init() override {
        // Fills the field and the colour from the stored state, as the listeners only report later
        // changes.
        RefreshNickName();
        ChangeItemStatus();
    }

    void Subscribe() override {
        // The field, the item and the text are each optional, so a panel can do without the
        // editing or the colouring. The profileName is needed as soon as there is a field.
        if (nickNameInputField) {
            Listen(nickNameInputField->onEndEdit, &UserProfileSubPanel::SaveNickName);
        }
        if (premiumItemShop) {
            Listen(premiumItemShop->onChangeStatusItem, &UserProfileSubPanel::ChangeItemStatus);
        }
    }

    void RefreshNickName() {
        if (nickNameInputField) {
            nickNameInputField->SetText(profileName->Value());
        }
    }

    void ChangeItemStatus() {
        if (nickNameText && premiumItemShop) {
            nickNameText->SetColor(premiumItemShop->IsBought() ? premiumColor : usualColor);
        }
    }

    void SaveNickName(const std::string& text) {
        // A blank entry is not stored; the field is put back to the stored nickname instead. Other
        // text is stored just as it was typed.
        if (IsBlank(text)) {
            RefreshNickName();
        } else {
            profileName->SetValue(text);
        }
    }

    Ref<ProfileData> profileName;
    Ref<InputField> nickNameInputField;
    Ref<ItemShop> premiumItemShop;
    Ref<Text> nickNameText;
    Color premiumColor;
    Color usualColor;
};

/// Shows the player level, and counts to each new one.
class UserLevelView final : public AbstractSubPanel {
public:
    static void Describe(Schema<UserLevelView>& schema) { schema.Field("levelData", &UserLevelView::levelData); }

private:
    void Init() override {
        // A count still running would write its older numbers over the level shown here.
        count.Stop();
        Show(levelData->Value());
    }

    void Subscribe() override { Listen(levelData->onChange, &UserLevelView::Refresh); }

    // Aims at the counter itself: the shown level plus the change is wrong in the middle of a count.
    void Refresh(int /*change*/) {
        // Stopping leaves `level` at the last number shown, and the new count starts there. If a
        // count from 5 to 8 is at 6 when the level becomes 9, the next one runs from 6 to 9
        // without a jump.
        count.Stop();
        count = StartTween(
            {.from = static_cast<float>(level), .to = static_cast<float>(levelData->Value()), .realTime = true},
            [this](float value) { Show(static_cast<int>(value)); });
    }

    void Show(int value) {
        level = value;
        Owner().Require<Text>()->SetText(std::to_string(level));
    }

    Ref<GamePointData> levelData;
    // The number on screen, which lags behind levelData during a count.
    int level = 0;
    RoutineHandle count;
};

/// Writes "experience/needed" once.
class UserXPProgressTextView final : public AbstractTextView {
public:
    static void Describe(Schema<UserXPProgressTextView>& schema) {
        schema.Field("levelData", &UserXPProgressTextView::levelData);
        schema.Field("expData", &UserXPProgressTextView::expData);
    }

private:
    void OnStart() override {
        // The second number is the total for the current level, so 40 of 100 reads "40/100".
        TextView->SetText(fmt::format("{}/{}", expData->Value(), expData->TotalExperience(levelData->Value())));
    }

    Ref<GamePointData> levelData;
    Ref<ExperienceData> expData;
};

/// Fills its image by the same share, once.
class UserXPProgressView final : public Component {
public:
    static void Describe(Schema<UserXPProgressView>& schema) {
        schema.Field("levelData", &UserXPProgressView::levelData);
        schema.Field("expData", &UserXPProgressView::expData);
    }

private:
    void OnStart() override {
        // Both numbers are made floats before the division; as integers, 40 / 100 would give 0 and
        // not a fill of 0.4.
        const auto total = static_cast<float>(expData->TotalExperience(levelData->Value()));
        Owner().Require<Image>()->SetFillAmount(static_cast<float>(expData->Value()) / total);
    }

    Ref<GamePointData> levelData;
    Ref<ExperienceData> expData;
};

const Registration<ProfileData, UserProfileSubPanel, UserLevelView, UserXPProgressTextView, UserXPProgressView>
    registration;

}  // namespace
}  // namespace game

/*
 * Turns the data of a card into pictures and words. The root view of a template receives the data
 * and passes it on through authored events, while the parts offer operations that take it, keep it
 * and draw it. The parts share one cycle: being given data or being enabled leads to Refresh,
 * which calls Present once there is data. A new kind of part therefore mostly needs its own
 * Present. ActiveCard stands outside this cycle, since it reacts to a plain flag.
 */
#include "game/progression/card_views.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/platform/unicode.h"
#include "engine/ui/canvas.h"
#include "game/interface/localisation/localizator.h"

namespace game {

void CardView::Describe(Schema<CardView>& schema) {
    schema.Field("backGroundImage", &CardView::backGroundImage);
    schema.Field("cardText", &CardView::cardText);
    schema.Field("skillPercent", &CardView::skillPercent);
}

void CardView::View(Ref<CardInfo> cardInfo) {
    // Without a card info the object is only hidden and its old contents stay, so nothing below
    // may run.
    Owner().SetActive(static_cast<bool>(cardInfo));
    if (cardInfo) {
        backGroundImage->SetSprite(cardInfo->backGround);
        cardText->SetText(Localizator::Localize(cardInfo->cardText));
        // Not every reward has a percentage. The object of the text is switched off for an empty
        // one, and on again when the next card info has one.
        skillPercent->Owner().SetActive(!cardInfo->skillPercent.empty());
        skillPercent->SetText(cardInfo->skillPercent);
    }
}

void WearableCardView::Describe(Schema<WearableCardView>& schema) {
    schema.Field("RankDataEvent", &WearableCardView::RankDataEvent);
    schema.Field("ContainEvent", &WearableCardView::ContainEvent);
    schema.Field("ActiveEvent", &WearableCardView::ActiveEvent);
}

void ClothCardView::Describe(Schema<ClothCardView>& schema) {
    schema.Inherit<WearableCardView>();
    schema.Field("ClothDataEvent", &ClothCardView::ClothDataEvent);
    schema.Field("ActiveUnrankedEvent", &ClothCardView::ActiveUnrankedEvent);
}

void ParameterCardView::Describe(Schema<ParameterCardView>& schema) {
    schema.Inherit<WearableCardView>();
    schema.Field("ParameterDataEvent", &ParameterCardView::ParameterDataEvent);
    schema.Field("SkillDataEvent", &ParameterCardView::SkillDataEvent);
}

// The skill goes out separately because the skill parts accept only SkillData. It goes second, so
// a part that takes both has the new parameter by the time the new skill makes it draw.
void ParameterCardView::SetParameterData(Ref<ParameterData> parameter) {
    ParameterDataEvent(parameter);
    SkillDataEvent(parameter->Skill());
}

void CurrencyCardView::Describe(Schema<CurrencyCardView>& schema) {
    schema.Field("CurrencyEvent", &CurrencyCardView::CurrencyEvent);
}

namespace {

/// Dims a card that the player may not use.
class ActiveCard final : public Component {
public:
    static void Describe(Schema<ActiveCard>& schema) {
        schema.Field("canvasGroup", &ActiveCard::canvasGroup);
        schema.Field("activeView", &ActiveCard::activeView);
        schema.Field("inactiveView", &ActiveCard::inactiveView);
        schema.Operation("Active", &ActiveCard::Active);
    }

    void Active(bool value) {
        // The canvas group may be left out, and then only the two objects below tell the states
        // apart. Those two must be set.
        if (canvasGroup) {
            canvasGroup->SetAlpha(value ? ACTIVE : DISACTIVE);
        }
        // One of the two objects is shown at a time.
        activeView->SetActive(value);
        inactiveView->SetActive(!value);
    }

private:
    static constexpr float ACTIVE = 1;
    static constexpr float DISACTIVE = 0.5f;

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> activeView;
    Ref<SceneObject> inactiveView;
};

/// One thing about a card, shown by the image or text on its object: when it is enabled and whenever it is given data.
class CardPart : public Component {
protected:
    virtual void Refresh() = 0;
    void OnEnable() override { Refresh(); }

    // The type of the argument picks the component: a picture goes to the Image, words go to the
    // Text. The object of a part must carry the one that its Present uses.
    void Show(Ref<Picture> picture) { Owner().Require<Image>()->SetSprite(picture); }
    void Show(std::string words) { Owner().Require<Text>()->SetText(std::move(words)); }
};

/// A part that shows nothing until it has its data.
template <class Data>
class PartOf : public CardPart {
protected:
    // Refresh calls this only when there is data, so an implementation gets a reference and need
    // not test it.
    virtual void Present(const Data& shown) = 0;

    // An empty ref is stored too, but Refresh then skips drawing, so the last picture or words
    // stay on the object.
    void SetData(Ref<Data> value) {
        data = value;
        Refresh();
    }

    void Refresh() override {
        if (data) {
            Present(*data);
        }
    }

    // Protected, because each kind of part describes it under a field name of its own.
    Ref<Data> data;
};

// Fixes the data type and gives the inherited field and setter their authored names. The other
// intermediate parts do the same for their data.
class ClothPart : public PartOf<ClothData> {
public:
    static void Describe(Schema<ClothPart>& schema) {
        schema.Field("clothData", &ClothPart::data);
        schema.Operation("SetClothData", &ClothPart::SetData);
    }
};

class SkillPart : public PartOf<SkillData> {
public:
    static void Describe(Schema<SkillPart>& schema) {
        schema.Field("skillData", &SkillPart::data);
        schema.Operation("SetSkillData", &SkillPart::SetData);
    }
};

class CurrencyPart : public PartOf<CurrencyData> {
public:
    static void Describe(Schema<CurrencyPart>& schema) {
        schema.Field("currencyData", &CurrencyPart::data);
        schema.Operation("SetCurrencyData", &CurrencyPart::SetData);
    }
};

class ClothIconView final : public ClothPart {
public:
    static void Describe(Schema<ClothIconView>& schema) {
        schema.Inherit<ClothPart>();
        schema.Field("resourceLink", &ClothIconView::resourceLink);
    }

private:
    void Present(const ClothData& cloth) override {
        // With the default folder, a clothId of "cap" loads "Clothes/Icon/Head/cap". Unlike
        // ClothData::PathIn, this does not add the slot, so resourceLink has to lead to the right
        // folder itself.
        Show(Resources::Load<Picture>(resourceLink + "/" + cloth.clothId));
    }

    std::string resourceLink = "Clothes/Icon/Head";
};

class ClothGlowView final : public ClothPart {
    void Present(const ClothData& cloth) override { Owner().Require<Image>()->SetColor(cloth.glow); }
};

class ClothQualityView final : public ClothPart {
    // The key is translated first and the result then put in capitals. Changing the key's case
    // beforehand would look up a different key.
    void Present(const ClothData& cloth) override { Show(ToUpper(Localizator::GetString(cloth.clothQuality))); }
};

class SkillIconView final : public SkillPart {
public:
    static void Describe(Schema<SkillIconView>& schema) {
        schema.Inherit<SkillPart>();
        schema.Field("resourceLink", &SkillIconView::resourceLink);
    }

private:
    void Present(const SkillData& skill) override {
        Show(Resources::Load<Picture>(resourceLink + "/" + skill.skillId));
    }

    std::string resourceLink = "Skills";
};

class SkillView final : public SkillPart {
    void Present(const SkillData& skill) override { Show(ToUpper(Localizator::GetString(skill.skillId))); }
};

/// "Jump +20%".
class ParametrSkillView final : public SkillPart {
public:
    static void Describe(Schema<ParametrSkillView>& schema) {
        schema.Inherit<SkillPart>();
        schema.Field("parameterData", &ParametrSkillView::parameterData);
        schema.Operation("SetParameterData", &ParametrSkillView::SetParameterData);
    }

    // Goes through the same Refresh as the skill, so nothing is drawn while the skill is still
    // unknown.
    void SetParameterData(Ref<ParameterData> parameter) {
        parameterData = parameter;
        Refresh();
    }

private:
    void Present(const SkillData& skill) override {
        // The part needs a skill and a parameter, which arrive in separate calls. Whichever comes
        // first draws nothing, and the second completes the text.
        if (parameterData) {
            Show(fmt::format("{} +{}%", Localizator::GetString(skill.skillId), parameterData->Percent()));
        }
    }

    Ref<ParameterData> parameterData;
};

class ParameterDataPercentView final : public PartOf<ParameterData> {
public:
    static void Describe(Schema<ParameterDataPercentView>& schema) {
        schema.Field("parameterData", &ParameterDataPercentView::data);
        schema.Operation("SetParameterData", &ParameterDataPercentView::SetData);
    }

private:
    // Level 3 of 8 reads "+38%". The level is read at the time of drawing, and no part listens to
    // onChange, so a later change appears at the next Refresh.
    void Present(const ParameterData& parameter) override { Show(fmt::format("+{}%", parameter.Percent())); }
};

class CurrencyIconView final : public CurrencyPart {
    void Present(const CurrencyData& currency) override { Show(currency.Icon()); }
};

class CurrencyTextView final : public CurrencyPart {
    void Present(const CurrencyData& currency) override { Show(fmt::format("+{}", currency.GamePointValue())); }
};

const Registration<CardView, ClothCardView, ParameterCardView, CurrencyCardView, ActiveCard, ClothIconView,
                   ClothGlowView, ClothQualityView, SkillIconView, SkillView, ParametrSkillView,
                   ParameterDataPercentView, CurrencyIconView, CurrencyTextView>
    registration;

}  // namespace
}  // namespace game

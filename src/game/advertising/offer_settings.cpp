/*
 * Brings stored configuration into the advertising interface. The static functions look up a
 * window's captions and its cross delay at each call and cache nothing. The components derived
 * from SettingsReader wait for start-up and then write settings into shared option assets through
 * Apply, which keeps the authored value where a setting is null. OfferButtonText instead reads as
 * it wakes, and QelButtonTypeSelector reads no configuration: it acts when its operation is
 * called.
 */
#include "game/advertising/offer_settings.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/advertising/promotion_options.h"
#include "game/foundation/loose_json.h"
#include "game/startup/bootstrap.h"
#include "game/startup/config_readers.h"
#include "game/startup/remote_config.h"

namespace game {
namespace {

constexpr int kDefaultCrossDelay = 5;

// The path is built from the window's id: for an id of "abc" and the name "position" it is
// "Interstitial/abc/position". A caller has to expect null, for which both Apply and
// CurrentCrossDelay test.
Json WindowSetting(const InterstitialData& data, std::string_view name) {
    return StoredOffersConfig(VEKconfigsHandler::kExternalKey, fmt::format("Interstitial/{}/{}", data.Id(), name));
}

/// Takes a member's name or number. Any other text is logged and changes nothing.
template <class Asset, class Enum>
void Apply(const Json& node, Ref<Asset> asset, Enum Asset::*setting) {
    // A null node means that nothing was configured, so the authored value stays. An asset that
    // was not assigned is passed over as well, so a component may leave references out.
    if (node.IsNull() || !asset) {
        return;
    }
    const std::string text = LooseJson::Text(node);
    const std::optional<int> number = ParseInt(text);
    // A number is first turned into the enumerator's name, so both spellings pass the same
    // ParseEnum check and no number is cast straight into the field. For ObjectPosition, "1" and
    // "top_right" both give top_right.
    if (const std::optional<Enum> value = ParseEnum<Enum>(number ? EnumName(static_cast<Enum>(*number)) : text)) {
        (*asset).*setting = *value;
    } else {
        Log::Warning(fmt::format("The configuration's \"{}\" is no {}", text, ClassName(typeid(Enum))));
    }
}

// An int member fits both templates, and this one is chosen as the more specialised. The number is
// stored as LooseJson::Int returns it, with no range applied here.
template <class Asset>
void Apply(const Json& node, Ref<Asset> asset, int Asset::*setting) {
    if (!node.IsNull() && asset) {
        (*asset).*setting = LooseJson::Int(node);
    }
}

}  // namespace

// The three overloads form a chain: this one parses the window's captions, the next turns the
// language into its code, and the last does the lookup.
std::string OfferButtonTextParser::CurrentButtonText(const InterstitialData& data, SystemLanguage language) {
    return CurrentButtonText(ParseJsonToDictionary(WindowSetting(data, "button_text")), language);
}

std::string OfferButtonTextParser::CurrentButtonText(const Captions& captions, SystemLanguage language) {
    return CurrentButtonText(captions, QelTextChanger::LanguageCode(language));
}

std::string OfferButtonTextParser::CurrentButtonText(const Captions& captions, std::string_view code) {
    // With captions for EN and DE, the code "DE" finds its own and "FR" gets the English one. A
    // caption that is present but blank counts as found, so it does not fall back.
    const auto caption = captions.contains(code) ? captions.find(code) : captions.find("EN");
    return caption == captions.end() ? "" : caption->second;
}

// Only these ten codes are copied, and other members of the node are ignored. A code that is
// absent gets no entry rather than a blank one, because the lookup falls back to English only when
// the entry is missing.
OfferButtonTextParser::Captions OfferButtonTextParser::ParseJsonToDictionary(const Json& node) {
    Captions captions;
    for (const char* code : {"EN", "DE", "IT", "ES", "PT", "FR", "ZH", "JA", "RU", "KO"}) {
        if (const Json* caption = node.Find(code)) {
            captions[code] = LooseJson::Text(*caption);
        }
    }
    return captions;
}

int CrossDelay::CurrentCrossDelay(const InterstitialData& data) {
    const Json delay = WindowSetting(data, "crossDelay");
    // Only a null setting gives the default; a configured 0 stays 0.
    return delay.IsNull() ? kDefaultCrossDelay : LooseJson::Int(delay);
}

namespace {

// Sets the caption once, as the object wakes, so a later change of language or configuration does
// not reach it. It needs a Text on the same object and interstitialData assigned, which is
// dereferenced without a test.
class OfferButtonText final : public Component {
public:
    static void Describe(Schema<OfferButtonText>& schema) {
        schema.Field("interstitialData", &OfferButtonText::interstitialData);
    }

private:
    void OnWake() override {
        Owner().Require<Text>()->SetText(
            OfferButtonTextParser::CurrentButtonText(*interstitialData, Device::Language()));
    }

    Ref<InterstitialData> interstitialData;
};

/// Reads once start-up has finished.
class SettingsReader : public Component {
    virtual void Read() = 0;

    void OnWake() override {
        // The callback captures this and may run long after waking, so WhileAlive ties it to the
        // life of the component.
        KuvoResourcesManager::isInitPlugin(WhileAlive([this] { Read(); }));
    }
};

// Takes the position of one window's cross from that window's own settings. QelCrossPromoManager
// writes the same kind of asset, so if both refer to one asset, the later Read decides.
class QelOfferCrossPositionManager final : public SettingsReader {
public:
    static void Describe(Schema<QelOfferCrossPositionManager>& schema) {
        schema.Field("offerInterstitialData", &QelOfferCrossPositionManager::offerInterstitialData);
        schema.Field("crossPositionOptions", &QelOfferCrossPositionManager::crossPositionOptions);
    }

private:
    void Read() override {
        Apply(WindowSetting(*offerInterstitialData, "position"), crossPositionOptions,
              &PositionOptions::objectPosition);
    }

    Ref<InterstitialData> offerInterstitialData;
    Ref<PositionOptions> crossPositionOptions;
};

class QelCrossPromoManager final : public SettingsReader {
public:
    static void Describe(Schema<QelCrossPromoManager>& schema) {
        schema.Field("videoOptions", &QelCrossPromoManager::videoOptions);
        schema.Field("crossOptions", &QelCrossPromoManager::crossOptions);
        schema.Field("crossPositionOptions", &QelCrossPromoManager::crossPositionOptions);
        schema.Field("timerOptions", &QelCrossPromoManager::timerOptions);
        schema.Field("timerPositionOptions", &QelCrossPromoManager::timerPositionOptions);
    }

private:
    void Read() override {
        // The document is fetched once for all six settings. It must stay a local of this method,
        // because the lambda below returns references that may point into it.
        const Json settings = StoredOffersConfig(VEKconfigsHandler::kExternalKey, "CrossPromoSettings");
        const auto at = [&](std::string_view path) -> const Json& { return LooseJson::Path(settings, path); };
        Apply(at("video_options/time_next_video"), videoOptions, &VideoOptions::timerForNextVideo);
        Apply(at("video_options/type"), videoOptions, &VideoOptions::uRLType);
        // Positions go to assets of their own, apart from the timer's interval and the cross's
        // action. Each Apply stands alone, so a value that is rejected does not hold back the ones
        // after it.
        Apply(at("timer_options/position"), timerPositionOptions, &PositionOptions::objectPosition);
        Apply(at("timer_options/interval"), timerOptions, &TimerOptions::crossTime);
        Apply(at("cross_options/position"), crossPositionOptions, &PositionOptions::objectPosition);
        Apply(at("cross_options/type"), crossOptions, &CrossOptions::crossAction);
    }

    Ref<VideoOptions> videoOptions;
    Ref<CrossOptions> crossOptions;
    Ref<PositionOptions> crossPositionOptions;
    Ref<TimerOptions> timerOptions;
    Ref<PositionOptions> timerPositionOptions;
};

// One look: the id that a caller selects by, the colour for the text and the sprite for the image.
struct ButtonType {
    static void Describe(Schema<ButtonType>& schema) {
        schema.Field("id", &ButtonType::id);
        schema.Field("color", &ButtonType::color);
        schema.Field("sprite", &ButtonType::sprite);
    }

    std::string id;
    Color color;
    Ref<Picture> sprite;
};

/// Gives a button one of several looks.
class QelButtonTypeSelector final : public Component {
public:
    static void Describe(Schema<QelButtonTypeSelector>& schema) {
        schema.Field("buttonTypes", &QelButtonTypeSelector::buttonTypes);
        schema.Field("defaultType", &QelButtonTypeSelector::defaultType);
        schema.Field("buttonText", &QelButtonTypeSelector::buttonText);
        schema.Field("buttonImage", &QelButtonTypeSelector::buttonImage);
        schema.Operation("SelectButtonType", &QelButtonTypeSelector::SelectButtonType);
    }

private:
    void SelectButtonType(const std::string& typeId) {
        // The first entry with that id wins if there are duplicates. An unknown id, or an empty
        // list, gives defaultType, so a call always sets both colour and sprite and nothing of the
        // previous look remains.
        const auto found = std::ranges::find(buttonTypes, typeId, &ButtonType::id);
        const ButtonType& type = found == buttonTypes.end() ? defaultType : *found;
        buttonText->SetColor(type.color);
        buttonImage->SetSprite(type.sprite);
    }

    std::vector<ButtonType> buttonTypes;
    ButtonType defaultType;
    Ref<Text> buttonText;
    Ref<Image> buttonImage;
};

// The classes are local to this file, so this object is what makes them known outside it.
// SettingsReader is left out because it is abstract and serves only as a base.
const Registration<OfferButtonText, QelOfferCrossPositionManager, QelCrossPromoManager, QelButtonTypeSelector>
    registration;

}  // namespace
}  // namespace game

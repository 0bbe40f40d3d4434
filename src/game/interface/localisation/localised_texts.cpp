/*
 * Puts translated text into the Text of an object. One component rewrites bracketed keys in place
 * as soon as the Localizator is ready, waiting for its event if need be. The other two look texts
 * up by key when enabled, fill the placeholders, and set the letter case last.
 */
#include "game/interface/localisation/localised_texts.h"

#include "engine/platform/format.h"
#include "engine/platform/unicode.h"
#include "game/interface/localisation/localizator.h"

namespace game {
namespace {

/// A translation with a malformed placeholder is logged and shown as it stands.
std::string FillOrKeep(const std::string& format, const std::vector<FormatArgument>& arguments, const Object* source) {
    try {
        return FillPlaceholders(format, arguments);
    } catch (const FormatError& error) {
        Log::Error(error.what(), source);
        return format;
    }
}

}  // namespace

std::string LocalizatorFormat::Format(const std::string& value, Capitalization capitalization) {
    switch (capitalization) {
        case Capitalization::ToUpperCase:
            return ToUpper(value);
        case Capitalization::ToLowerCase:
            return ToLower(value);
        case Capitalization::ToTitleCase:
            return ToTitleCase(value);
        case Capitalization::ToSentenceCase:
            return ToSentenceCase(value);
        default:
            return value;
    }
}

void LocalizeUIText::Describe(Schema<LocalizeUIText>& schema) {
    schema.Field("upperText", &LocalizeUIText::upperText);
    schema.Field("firstToUpper", &LocalizeUIText::firstToUpper);
}

void LocalizeUIText::MakeLocalized() {
    if (*Localizator::isInited) {
        text->SetText(Localizator::Localize(text->Value()));
        FormatText();
        Destroy();
    }
}

void LocalizeUIText::FormatText() {
    if (upperText) {
        text->SetText(ToUpper(text->Value()));
    }
    // With both flags set, this step works on the text that is already in upper case.
    if (firstToUpper) {
        text->SetText(ToSentenceCase(text->Value()));
    }
}

void LocalizeUIText::OnStart() {
    if (*Localizator::isInited) {
        MakeLocalized();
        return;
    }
    // Init raises the event before it returns, so the subscription has to come first.
    // MakeLocalized then runs inside the Init call.
    Localizator::onInitedEvent.Add(this, &LocalizeUIText::MakeLocalized);
    Localizator::Init();
    subscribed = true;
}

void LocalizeUIText::OnDestroy() {
    // The flag is set only on the waiting path of OnStart; a text translated at once has no
    // subscription to remove.
    if (subscribed) {
        Localizator::onInitedEvent.Remove(this, &LocalizeUIText::MakeLocalized);
    }
}

void LocalizeFormatUI::Describe(Schema<LocalizeFormatUI>& schema) {
    schema.Field("key", &LocalizeFormatUI::key);
    schema.Field("value", &LocalizeFormatUI::value);
    schema.Field("capitalization", &LocalizeFormatUI::capitalization);
    schema.Operation("Localize", &LocalizeFormatUI::Localize);
}

void LocalizeFormatUI::Localize() {
    // GetString would start the load by itself, and this check prevents that. Until the table is
    // ready the text stays as it is, and nothing here tries again later.
    if (*Localizator::isInited) {
        text->SetText(
            LocalizatorFormat::Format(FillOrKeep(Localizator::GetString(key), {value}, this), capitalization));
    }
}

void LocalizeFormatUI::OnEnable() {
    text = Owner().Require<Text>();
    Localize();
}

void FormatedLocalizeKey::Describe(Schema<FormatedLocalizeKey>& schema) {
    schema.Field("onEndInit", &FormatedLocalizeKey::onEndInit);
    schema.Field("keys", &FormatedLocalizeKey::keys);
    schema.Field("formatInputs", &FormatedLocalizeKey::formatInputs);
    schema.Field("capitalization", &FormatedLocalizeKey::capitalization);
}

void FormatedLocalizeKey::OnEnable() {
    std::vector<FormatArgument> arguments;
    for (const Ref<AbstractIngoingText>& input : formatInputs) {
        arguments.emplace_back(input->Text());
    }
    std::string format;
    for (const std::string& key : keys) {
        // Each text brings a trailing space, the last one too: "Win" and "Now" give "Win Now ".
        // Joining before filling makes the placeholders of all keys draw on one list of arguments.
        format += Localizator::GetString(key) + " ";
    }
    // The case is set after filling, so it changes the inputs' text along with the translation.
    txtLocalize->SetText(LocalizatorFormat::Format(FillOrKeep(format, arguments, this), capitalization));
    // Raised last, so that handlers find the finished text in place.
    onEndInit();
}

namespace {
const Registration<LocalizeUIText, LocalizeFormatUI, FormatedLocalizeKey> registration;
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/interface/views/ingoing_texts.h"
#include "game/prelude.h"

namespace game {

enum class Capitalization { None, ToUpperCase, ToLowerCase, ToTitleCase, ToSentenceCase };

struct LocalizatorFormat {
    static std::string Format(const std::string& value, Capitalization capitalization);
};

/// Translates each "[key]" in the text of its object, once, and then removes itself.
class LocalizeUIText final : public Component {
public:
    static void Describe(Schema<LocalizeUIText>& schema);

    void MakeLocalized();
    void FormatText();

private:
    void OnWake() override { text = Owner().Require<Text>(); }
    void OnStart() override;
    void OnDestroy() override;

    bool upperText = false;
    bool firstToUpper = false;
    Ref<Text> text;
    bool subscribed = false;
};

/// Shows a key's text with an authored value in its placeholder, whenever it is enabled after the table has loaded.
class LocalizeFormatUI final : public Component {
public:
    static void Describe(Schema<LocalizeFormatUI>& schema);
    void Localize();

private:
    void OnEnable() override;

    std::string key;
    std::string value;
    Ref<Text> text;
    Capitalization capitalization = Capitalization::ToUpperCase;
};

/// Joins the texts of several keys and fills their placeholders from its inputs, whenever it is enabled.
class FormatedLocalizeKey final : public Component {
public:
    static void Describe(Schema<FormatedLocalizeKey>& schema);

private:
    void OnWake() override { txtLocalize = Owner().Require<Text>(); }
    void OnEnable() override;

    AuthoredEvent<> onEndInit;
    std::vector<std::string> keys;
    std::vector<Ref<AbstractIngoingText>> formatInputs;
    Capitalization capitalization = Capitalization::None;
    Ref<Text> txtLocalize;
};

}  // namespace game

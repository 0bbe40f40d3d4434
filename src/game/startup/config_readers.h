#pragma once

#include <string>

#include "engine/platform/language.h"
#include "game/startup/remote_config.h"

namespace game {

/// Applies one value of the remote configuration to the scene. The first to do so in a run waits for the request.
class QelBaseBehaviour : public Component {
public:
    static void Describe(Schema<QelBaseBehaviour>& schema);
    void Activate() { SetValue(qelDataKey); }

protected:
    void OnEnable() override;
    /// Takes the value's path.
    virtual void SetValue(const std::string& qelKey) = 0;

    std::string qelDataKey = "ShowObject";
    bool ActivateOnEnable = true;
};

/// Hands a value of "offers" to an authored event.
class QelCustomDataSet final : public QelBaseBehaviour {
public:
    using SetStringEvent = AuthoredEvent<std::string>;

    static void Describe(Schema<QelCustomDataSet>& schema);

    SetStringEvent OnSetStringEvent;

private:
    void SetValue(const std::string& qelKey) override;
};

/// Replaces the text on its object with one of "offers", given by language: {"EN": "...", "DE": "..."}.
class QelTextChanger final : public QelBaseBehaviour {
public:
    /// A language as the configuration names it; "EN" for one that it does not know.
    static std::string_view LanguageCode(SystemLanguage language);

private:
    void SetValue(const std::string& qelKey) override;
};

class VEKInformation final : public DataAsset {
public:
    static void Describe(Schema<VEKInformation>& schema);

    int sessionRateBox = 1;
};

/// Reads the externally stored document once start-up has finished.
class VekParser final : public Component {
public:
    static void Describe(Schema<VekParser>& schema);
    static Ref<VekParser> Instance() { return Scene::Find<VekParser>(); }

    Ref<VEKInformation> information;
    std::string OffersVersion;
    bool isInitialized = false;

private:
    void OnEnable() override;
    void VekParse();
    void InitOffers(const Json& offers);
};

/// Shows the version of the externally stored document, if it has one.
class ConfigVersionView final : public Component {
private:
    void OnStart() override;

    std::string currentVersionConfig;
};

/// Reads a value of "offers" from the cached document, without asking for it to be fetched.
class CustomDataParser final : public Component {
public:
    static void Describe(Schema<CustomDataParser>& schema);

    void Parse(const std::string& dataPath);
    /// What the last Parse found, or else what `dataLink` leads to, as JSON.
    std::string GetElement();

private:
    std::string dataLink;
    Json node;
};

/// Raises its event for any text that is a part of its key.
class SuccessStringHandler final : public Component {
public:
    static void Describe(Schema<SuccessStringHandler>& schema);
    void InputStringAction(const std::string& value);

    AuthoredEvent<> successEvent;

private:
    std::string stringKey = "Offer";
};

}  // namespace game

#include "game/startup/config_readers.h"

#include <map>

#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "game/foundation/loose_json.h"
#include "game/startup/bootstrap.h"

namespace game {
namespace {

constexpr std::string_view kOffers = "offers";

}  // namespace

void QelBaseBehaviour::Describe(Schema<QelBaseBehaviour>& schema) {
    schema.Field("qelDataKey", &QelBaseBehaviour::qelDataKey);
    schema.Field("ActivateOnEnable", &QelBaseBehaviour::ActivateOnEnable);
    schema.Operation("Activate", &QelBaseBehaviour::Activate);
}

void QelBaseBehaviour::OnEnable() {
    if (ActivateOnEnable) {
        Activate();
    }
}

void QelCustomDataSet::Describe(Schema<QelCustomDataSet>& schema) {
    schema.Inherit<QelBaseBehaviour>();
    schema.Field("OnSetStringEvent", &QelCustomDataSet::OnSetStringEvent);
}

void QelCustomDataSet::SetValue(const std::string& qelKey) {
    OnSetStringEvent(QelParseData::GetElement(qelKey, kOffers));
}

std::string_view QelTextChanger::LanguageCode(SystemLanguage language) {
    using enum SystemLanguage;
    static const std::map<SystemLanguage, std::string_view> kCodes{{German, "DE"},
                                                                   {Italian, "IT"},
                                                                   {Spanish, "ES"},
                                                                   {Portuguese, "PT"},
                                                                   {French, "FR"},
                                                                   {Chinese, "ZH"},
                                                                   {ChineseSimplified, "ZH"},
                                                                   {ChineseTraditional, "ZH"},
                                                                   {Japanese, "JA"},
                                                                   {Russian, "RU"},
                                                                   {Korean, "KO"}};
    const auto code = kCodes.find(language);
    return code == kCodes.end() ? "EN" : code->second;
}

void QelTextChanger::SetValue(const std::string& qelKey) {
    const Ref<Text> text = Owner().Require<Text>();
    const Json& node = QelParseData::GetElementData(qelKey, kOffers);
    if (const std::string value = LooseJson::Text(node); !value.empty() && value != "null") {
        text->SetText(LooseJson::Text(LooseJson::Member(node, LanguageCode(Device::Language()))));
    }
}

void VEKInformation::Describe(Schema<VEKInformation>& schema) {
    schema.Field("sessionRateBox", &VEKInformation::sessionRateBox);
}

void VekParser::Describe(Schema<VekParser>& schema) {
    schema.Field("information", &VekParser::information);
}

void VekParser::OnEnable() {
    KuvoResourcesManager::isInitPlugin(WhileAlive([this] { VekParse(); }));
}

void VekParser::VekParse() {
    isInitialized = false;
    InitOffers(StoredOffers(VEKconfigsHandler::kExternalKey));
    isInitialized = true;
}

void VekParser::InitOffers(const Json& offers) {
    if (const Json& version = LooseJson::Member(offers, "version"); !version.IsNull()) {
        OffersVersion = LooseJson::Text(version);
    }
    if (const Json& session = LooseJson::Path(offers, "config/SessionRateBox"); !session.IsNull() && information) {
        information->sessionRateBox = LooseJson::Int(session);
    }
}

void ConfigVersionView::OnStart() {
    const Ref<Text> text = Owner().Require<Text>();
    if (const Json version = StoredOffersConfig(VEKconfigsHandler::kExternalKey, "version"); !version.IsNull()) {
        currentVersionConfig = version.Dump();
        std::erase(currentVersionConfig, '"');
    }
    if (!currentVersionConfig.empty()) {
        text->SetText(currentVersionConfig);
    }
}

void CustomDataParser::Describe(Schema<CustomDataParser>& schema) {
    schema.Field("dataLink", &CustomDataParser::dataLink);
    schema.Operation("Parse", &CustomDataParser::Parse);
}

void CustomDataParser::Parse(const std::string& dataPath) {
    node = StoredOffersConfig(VEKconfigsHandler::kCacheKey, dataPath);
}

std::string CustomDataParser::GetElement() {
    if (node.IsNull()) {
        Parse(dataLink);
    }
    return node.Dump();
}

void SuccessStringHandler::Describe(Schema<SuccessStringHandler>& schema) {
    schema.Field("stringKey", &SuccessStringHandler::stringKey);
    schema.Field("successEvent", &SuccessStringHandler::successEvent);
    schema.Operation("InputStringAction", &SuccessStringHandler::InputStringAction);
}

void SuccessStringHandler::InputStringAction(const std::string& value) {
    if (stringKey.find(value) != std::string::npos) {
        successEvent();
    }
}

namespace {

const Registration<QelCustomDataSet, QelTextChanger, VEKInformation, VekParser, ConfigVersionView, CustomDataParser,
                   SuccessStringHandler>
    registration;

}  // namespace
}  // namespace game

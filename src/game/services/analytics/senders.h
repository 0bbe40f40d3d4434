#pragma once

#include "game/interface/views/abstract_views.h"
#include "game/services/analytics/analytics.h"

namespace game {

/// Sends an authored event with the words of its keys. The short delay lets the same click set those words first.
class CustomAnalyticsSender : public Component {
public:
    static void Describe(Schema<CustomAnalyticsSender>& schema);

protected:
    void CustomSend();

private:
    Routine SendLater();
    void Send() const;

    std::string eventName;
    std::vector<std::string> paramKeys;
    float delay = 0.15f;
    /// Set before each event; may be empty.
    Ref<Parameters> parameters;
};

class ButtonCustomAnalyticsSender final : public CustomAnalyticsSender {
private:
    void OnWake() override;
};

class CustomEnableAnalyticsSender final : public CustomAnalyticsSender {
private:
    void OnEnable() override { CustomSend(); }
};

class CustomDisableAnalyticsSender final : public CustomAnalyticsSender {
private:
    void OnDisable() override { CustomSend(); }
};

/// Sets a word when its button is clicked.
class ButtonSetAnalyticsKey final : public AbstractButtonView {
public:
    static void Describe(Schema<ButtonSetAnalyticsKey>& schema);

private:
    void OnButtonClicked() override { AnalyticsDictionaryExtensions::SetAnalyticsWord(key, value); }

    std::string key;
    std::string value;
};

/// Sets a word from a text event.
class CustomSetAnalyticKey final : public Component {
public:
    static void Describe(Schema<CustomSetAnalyticKey>& schema);
    void SetValue(const std::string& value) { AnalyticsDictionaryExtensions::SetAnalyticsWord(key, value); }

private:
    std::string key;
};

/// Names the word of a locked button, whose click sets nothing.
class LockedButtonParams final : public AbstractButtonView {
public:
    static void Describe(Schema<LockedButtonParams>& schema);

private:
    void OnButtonClicked() override {}

    std::string paramKey;
    std::string paramValue;
};

}  // namespace game

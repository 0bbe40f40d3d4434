#pragma once

#include "game/interface/views/abstract_views.h"

namespace game {

/// Opens one of the legal texts in the browser, or tells the player that there is no connection.
class TermsButton final : public AbstractButtonView {
public:
    enum class Terms { PrivacyPolicy, TermsOfUse };

    static void Describe(Schema<TermsButton>& schema);

private:
    void OnWake() override;
    void OnButtonClicked() override;

    Terms term = Terms::PrivacyPolicy;
};

/// These two open their text without a word about the connection.
class PrivacyPolicyButton final : public Component {
private:
    void OnEnable() override;
};

class TosButton final : public Component {
private:
    void OnEnable() override;
};

/// Lets buttons ask the consent plug-in for its windows.
class Policy final : public Component {
public:
    static void Describe(Schema<Policy>& schema);

    void ShowPolicyContent() const;
    void ShowPolicyRegister() const;
};

/// Lets buttons change between the scenes of the build's list.
class Perexod final : public Component {
public:
    static void Describe(Schema<Perexod>& schema);

    void Back() const;
    void Policy() const;
    void Ad() const;
};

/// Marks the object that holds the consent controls.
class GdprController final : public Component {};

}  // namespace game

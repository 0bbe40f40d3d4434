#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class ItemConsumableShop;

/// Supplies one argument of a formatted, translated text.
class AbstractIngoingText : public DataAsset {
public:
    virtual std::string Text() const = 0;

    Event<> Init;
};

/// An authored text, as it stands.
class IngoingText : public AbstractIngoingText {
public:
    static void Describe(Schema<IngoingText>& schema);
    std::string Text() const override { return text; }

private:
    std::string text;
};

/// The translation of an authored key.
class IngoingLocalize final : public IngoingText {
public:
    std::string Text() const override;
};

/// The worth of a consumable reward.
class IngoingBonusValue final : public AbstractIngoingText {
public:
    static void Describe(Schema<IngoingBonusValue>& schema);
    std::string Text() const override;

private:
    Ref<ItemConsumableShop> item;
};

}  // namespace game

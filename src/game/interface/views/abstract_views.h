#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace game {

/// Acts on every click of the button on its object, whether or not its window has the focus.
class AbstractButtonView : public Component {
protected:
    /// An override calls this first.
    void OnWake() override;
    void OnDestroy() override;
    virtual void OnButtonClicked() = 0;

    Ref<Button> button;
};

/// Writes the text on its object.
class AbstractTextView : public Component {
public:
    Ref<Text> TextView;

protected:
    /// An override calls this first.
    void OnWake() override { TextView = Owner().Require<Text>(); }
};

/// Raises one of two authored events whenever it is shown, by whether something exists.
class AbstractGameView : public Component {
public:
    static void Describe(Schema<AbstractGameView>& schema);
    void Refresh();

protected:
    virtual bool isExisted() const = 0;
    void OnEnable() override { Refresh(); }

    AuthoredEvent<> onExist;
    AuthoredEvent<> onNotExist;
};

/// Exists in the paid edition.
class PaidView final : public AbstractGameView {
private:
    bool isExisted() const override;
};

}  // namespace game

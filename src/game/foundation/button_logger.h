#pragma once

#include "game/interface/views/abstract_views.h"

namespace game {

/// A button, invisible unless `enableImage` is set, that arms the log console after the build's number of taps.
class ButtonLogger final : public AbstractButtonView {
public:
    static void Describe(Schema<ButtonLogger>& schema);

private:
    void OnWake() override;
    void OnEnable() override { currentCountTaps = 0; }
    void OnButtonClicked() override;

    bool enableImage = false;
    int currentCountTaps = 0;
};

}  // namespace game

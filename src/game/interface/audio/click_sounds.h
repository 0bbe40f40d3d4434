#pragma once

#include "game/interface/views/abstract_views.h"
#include "game/interface/widgets/toggle_selection.h"

namespace game {

/// Plays the tap sound on every click of its button.
class PlaySound final : public AbstractButtonView {
private:
    void OnButtonClicked() override;
};

/// Plays the tap sound when a toggle is selected.
class TogglePlaySound final : public Component {
public:
    static void Describe(Schema<TogglePlaySound>& schema);

private:
    void OnEnable() override;

    Ref<SelectableToggle> selectableToggle;
};

}  // namespace game

#pragma once

#include "game/interface/views/abstract_views.h"

namespace game {

/// Empties the download cache and has every kept bundle loaded afresh.
class ClearCasheFromAssetBundle final : public AbstractButtonView {
    void OnButtonClicked() override;
};

/// Exists in a build that uses scene bundles.
class AssetBundleView final : public AbstractGameView {
    bool isExisted() const override;
};

}  // namespace game

/*
 * Declares the static face of the review plug-in: one question answered at once, one command, and
 * three events that report what became of the window.
 */
#pragma once

#include "game/services/bridge/plugin_facade.h"

namespace game::ReviewsManager {

/// The plug-in that shows the store's own review window.
class RateUs final : public PluginFacade<RateUs> {
public:
    static const PluginTable kPlugin;

    static inline StaticEvent<> ReviewsWillAppear;
    static inline StaticEvent<> ReviewsDidDisappear;
    static inline StaticEvent<> ReviewsError;

    static bool IsReviewReadyToShow();
    static void ShowReview();

    // Named in kPlugin as the handler; the message name alone decides which event is meant.
    static void onReviewsManagerHandler(const std::string& name, const std::string& data) {
        kPlugin.Dispatch(name, data, *DebugMode);
    }
};

using NativeBridge = BridgeHolder<RateUs>;

}  // namespace game::ReviewsManager

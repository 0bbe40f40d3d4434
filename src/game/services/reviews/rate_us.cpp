/*
 * Asks the native plug-in whether the review window is ready, and shows it. The readiness answer
 * comes back directly from the call, while the window's appearing, closing and errors arrive as
 * messages that kPlugin ties to three events without data.
 */
#include "game/services/reviews/rate_us.h"

namespace game::ReviewsManager {
namespace {

// Marked as giving a Flag, which goes with the Call<bool> in IsReviewReadyToShow; the two have to
// change together.
constexpr PluginOperation IS_REVIEW_READY_TO_SHOW{"isReviewReadyToShow", "Review window is ready to show: {0}",
                                                  PluginOperation::Result::Flag};
constexpr PluginOperation SHOW_REVIEW{"showReview", "Review window shown"};

constexpr std::string_view kStubMessageLine = "Reviews Manager:  MessageName:  {0}; MessageData:  {1}";

}  // namespace

// Unlike a plain table, this one asks for the activity and for a class lookup within each call.
const PluginTable RateUs::kPlugin{
    .objectName = "ReviewsManager",
    .vynLogger = VynLogger("Reviews Manager: "),
    .androidClass = "com.kuvo.enginereviewsmanager.EngineReviewsManager",
    .lookup = ClassLookup::WithinEachCall,
    .callbackInterface = "com.kuvo.enginereviewsmanager.JavaMessageHandler",
    .handlerName = "onReviewsManagerHandler",
    .handler = &onReviewsManagerHandler,
    .messages =
        {
            {"reviewsWillAppear", "Window rate us appeared", &ReviewsWillAppear},
            {"reviewsDidDisappear", "Window rate us closed", &ReviewsDidDisappear},
            {"reviewsError", "Error showing window rates us", &ReviewsError},
        },
    .needsActivity = true,
    .macPrefix = "Call Mac. ",
    .iOSMessageLine = kStubMessageLine,
    .macMessageLine = kStubMessageLine,
};

bool RateUs::IsReviewReadyToShow() {
    return NativeBridge::Call<bool>(IS_REVIEW_READY_TO_SHOW);
}

void RateUs::ShowReview() {
    NativeBridge::Call(SHOW_REVIEW);
}

}  // namespace game::ReviewsManager

/*
 * Counts taps on a button and switches the log console on at the build's threshold; enabling the
 * button again restarts the count.
 */
#include "game/foundation/button_logger.h"

#include "engine/ui/image.h"
#include "game/foundation/log_console.h"

namespace game {

void ButtonLogger::Describe(Schema<ButtonLogger>& schema) {
    schema.Field("enableImage", &ButtonLogger::enableImage);
}

void ButtonLogger::OnWake() {
    AbstractButtonView::OnWake();
    if (!enableImage) {
        Owner().Require<Image>()->SetAlpha(0);
    }
}

void ButtonLogger::OnButtonClicked() {
    // With unlockTaps at 5, the fifth tap arms the console and the count starts over.
    if (++currentCountTaps >= LogConsoleSettings::OfThisBuild()->unlockTaps) {
        currentCountTaps = 0;
        *VynLoggerConsole::vynLoggerEnable = true;
    }
}

namespace {

const Registration<ButtonLogger> registration;

}  // namespace
}  // namespace game

/*
 * Answers questions about the build from the application's parameters, keeping the store for the
 * rest of the run.
 */
#include "game/foundation/device_detector.h"

#include "engine/platform/unicode.h"
#include "game/startup/app_params.h"

namespace game {

bool DeviceDetector::IsRelease() {
    return ToLower(*VynAppParamsInside::build_type) == "release";
}

TypeOfDevice DeviceDetector::ThisDeviceType() {
    // Later changes to the id have no effect. An id without lowercase "amazon", even an empty one,
    // counts as googlePlay.
    if (*deviceType == TypeOfDevice::notInited) {
        *innerID = *VynAppParamsInside::inner_id;
        *deviceType = innerID->find("amazon") != std::string::npos ? TypeOfDevice::amazon : TypeOfDevice::googlePlay;
    }
    return *deviceType;
}

}  // namespace game

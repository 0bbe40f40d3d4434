#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

enum class TypeOfDevice { notInited = -1, unknown, iOS, mac, googlePlay, amazon, windowsPhone, windowsDesktop, steam };

/// Which platform and store the game was built for. It behaves as the Android phone build everywhere.
class DeviceDetector {
public:
    static constexpr bool IsDesktop() { return false; }
    static constexpr bool IsAndroid() { return true; }
    static bool IsRelease();
    /// Worked out at the first call from the application's parameters, which start-up must have read by then.
    static TypeOfDevice ThisDeviceType();

private:
    static inline RunLocal<std::string> innerID;
    static inline RunLocal<TypeOfDevice> deviceType{TypeOfDevice::notInited};
};

}  // namespace game

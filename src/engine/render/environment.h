#pragma once

#include "engine/render/picture.h"
#include "engine/render/roster.h"

namespace engine {

/// Sky, light and air. The defaults are a plain fair day.
struct Atmosphere {
    float sunYaw = 215;       ///< Degrees: the heading on which one faces the sun.
    float sunElevation = 48;  ///< Degrees above the horizon.
    Color sunColor{0.46f, 0.39f, 0.25f};
    Color skyLight{0.58f, 0.65f, 0.80f};     ///< Falls on what faces up, in shade too.
    Color groundLight{0.60f, 0.58f, 0.60f};  ///< Falls on what faces down.
    Color zenith{0.20f, 0.50f, 0.92f};
    Color horizon{0.78f, 0.89f, 0.98f};  ///< Also the colour of the haze.
    Ref<Picture> clouds;                 ///< Half the horizon, 35 degrees high; white is sunlit and black is shaded.
    Color cloudLight;
    Color cloudShade{0.62f, 0.74f, 0.92f};
    float hazeDistance = 320;  ///< Metres at which seven tenths of what one sees is haze.
    float mist = 0;  ///< From 0 to 1: extra haze over what lies `mistDepth` metres below the height `mistTop`.
    float mistTop = -5;
    float mistDepth = 40;
    float litWindows = 0;    ///< The share of windows with a lamp on.
    float shadowWidth = 80;  ///< Metres of the world that have shadows; fewer make them sharper.

    Vec3 TowardsSun() const { return Euler(-sunElevation, sunYaw, 0) * kForward; }
};

/// Gives the scene its atmosphere. The last one enabled holds.
class Environment final : public Roster<Environment>, public Atmosphere {
public:
    static void Describe(Schema<Environment>& schema);

    static Atmosphere Current();
};

/// Grades the colours of the world, though not of the interface. The last one enabled holds.
class PostProcessVolume final : public Roster<PostProcessVolume> {
public:
    static void Describe(Schema<PostProcessVolume>& schema);

    /// 0 is grey and 1 is as authored.
    static float SaturationFactor();

    /// From -100, which is grey, to 100; 0 changes nothing.
    float Saturation() const { return saturation; }
    void SetSaturation(float value) { saturation = value; }

private:
    float saturation = 0;
};

}  // namespace engine

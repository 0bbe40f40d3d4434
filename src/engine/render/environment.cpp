/*
 * Describes the scene's atmosphere and colour grading to the schema, and answers which settings
 * hold now. Both lookups take the last entry of their roster and fall back to neutral defaults
 * when it is empty, so a scene needs neither component.
 */
#include "engine/render/environment.h"

namespace engine {
namespace {

constexpr float kSaturationRange = 100;

}  // namespace

void Environment::Describe(Schema<Environment>& schema) {
    // These fields are inherited from Atmosphere; one added there reaches the schema only with a
    // line of its own here.
    schema.Field("sunYaw", &Environment::sunYaw);
    schema.Field("sunElevation", &Environment::sunElevation);
    schema.Field("sunColor", &Environment::sunColor);
    schema.Field("skyLight", &Environment::skyLight);
    schema.Field("groundLight", &Environment::groundLight);
    schema.Field("zenith", &Environment::zenith);
    schema.Field("horizon", &Environment::horizon);
    schema.Field("clouds", &Environment::clouds);
    schema.Field("cloudLight", &Environment::cloudLight);
    schema.Field("cloudShade", &Environment::cloudShade);
    schema.Field("hazeDistance", &Environment::hazeDistance);
    schema.Field("mist", &Environment::mist);
    schema.Field("mistTop", &Environment::mistTop);
    schema.Field("mistDepth", &Environment::mistDepth);
    schema.Field("litWindows", &Environment::litWindows);
    schema.Field("shadowWidth", &Environment::shadowWidth);
}

Atmosphere Environment::Current() {
    const std::vector<Environment*> all = All();
    // The cast cuts the component down to its Atmosphere part, and the caller gets a copy that
    // does not follow later changes.
    return all.empty() ? Atmosphere() : static_cast<Atmosphere&>(*all.back());
}

void PostProcessVolume::Describe(Schema<PostProcessVolume>& schema) {
    schema.Field("saturation", &PostProcessVolume::saturation);
}

float PostProcessVolume::SaturationFactor() {
    const std::vector<PostProcessVolume*> all = All();
    // A saturation of -50 gives 0.5 and 100 gives 2; the clamp holds 150 at 2 and keeps the factor
    // from going below 0.
    return all.empty() ? 1 : 1 + glm::clamp(all.back()->saturation / kSaturationRange, -1.0f, 1.0f);
}

namespace {

const Registration<Environment, PostProcessVolume> registration;

}  // namespace

}  // namespace engine

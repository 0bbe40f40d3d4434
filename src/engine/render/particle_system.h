#pragma once

#include <optional>
#include <vector>

#include "engine/render/roster.h"

namespace engine {

/// One spot that faces the camera, in the world.
struct Particle {
    Vec3 position;
    Quat tumble;
    float size;
    Color color;
    float softness;  ///< The share of a round one's radius over which it fades.
    bool square;
    bool additive;
};

/// Sparks, dust or confetti, which move and scale with their object. A particle is a function of its number and its
/// age in game time, so a system costs nothing until it is drawn.
class ParticleSystem final : public Roster<ParticleSystem> {
public:
    enum class Look { Glow, Disc, Confetti };

    static void Describe(Schema<ParticleSystem>& schema);

    /// Does nothing while it is playing.
    void Play();
    /// Emits no more; those in the air live out their lives.
    void Stop();
    /// From Play until Stop or deactivation or, without a `rate`, until the burst has died.
    bool IsPlaying() const;

    /// Appends the particles that live now.
    void Collect(std::vector<Particle>& particles) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Particle ParticleAt(std::int64_t index, float age, const Mat4& matrix) const;

    bool playOnEnable = true;
    float rate = 0;      ///< Particles a second.
    int burst = 0;       ///< Particles at the start.
    float lifetime = 1;  ///< Seconds.
    Vec3 area{0};        ///< They are born in a box of this size, about a point on a level circle of `radius`.
    float radius = 0;
    Vec3 velocity{0};
    float outward = 0;  ///< Speed away from the y axis.
    float spread = 0;   ///< Largest extra speed in a random direction.
    float gravity = 0;
    float drag = 0;   ///< Share of the speed lost a second.
    float swirl = 0;  ///< Degrees a second about the y axis.
    float size = 0.2f;
    std::optional<float> endSize;
    std::vector<Color> colors;  ///< Taken in turn.
    Look look = Look::Glow;
    bool additive = false;

    std::optional<double> startTime;
    std::optional<double> stopTime;
};

}  // namespace engine

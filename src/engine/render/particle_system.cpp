/*
 * Derives the live particles afresh from the clock, with no list of them kept between frames. Play
 * and Stop record times; Collect turns these into the numbers of the particles that are alive, and
 * ParticleAt computes each one from its number and age. Numbers below 0 belong to the burst and
 * those from 0 up to the steady stream, so that the two do not look alike. The object's present
 * matrix is applied to all of them, so those already in the air move with it.
 */
#include "engine/render/particle_system.h"

#include <random>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr std::int64_t kMostParticles = 2000;
/// Shares of a particle's life over which it fades.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.35f;
constexpr float kDiscSoftness = 0.15f;
constexpr float kTumbleDegreesPerSecond = 400;
constexpr float kLeastDrag = 0.01f;

/// The same numbers from 0 to 1 for the same particle, so that drawing takes nothing from the run's random numbers.
class Dice {
public:
    // Neighbouring seeds give this generator related first rolls, so it starts from a hash and not
    // from the particle's number.
    explicit Dice(std::int64_t particle) : generator(std::hash<double>()(static_cast<double>(particle) + 0.5)) {}

    float Roll() { return std::uniform_real_distribution<float>()(generator); }
    Vec3 InCube() { return Vec3{Roll(), Roll(), Roll()} * 2.0f - 1.0f; }

private:
    std::minstd_rand generator;
};

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("rate", &ParticleSystem::rate);
    schema.Field("burst", &ParticleSystem::burst);
    schema.Field("lifetime", &ParticleSystem::lifetime);
    schema.Field("area", &ParticleSystem::area);
    schema.Field("radius", &ParticleSystem::radius);
    schema.Field("velocity", &ParticleSystem::velocity);
    schema.Field("outward", &ParticleSystem::outward);
    schema.Field("spread", &ParticleSystem::spread);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("swirl", &ParticleSystem::swirl);
    schema.Field("size", &ParticleSystem::size);
    schema.Field("endSize", &ParticleSystem::endSize);
    schema.Field("colors", &ParticleSystem::colors);
    schema.Field("look", &ParticleSystem::look);
    schema.Field("additive", &ParticleSystem::additive);
    schema.Operation("Play", &ParticleSystem::Play);
    schema.Operation("Stop", &ParticleSystem::Stop);
}

// A new start replaces the last one, so particles of an earlier run that are still in the air
// vanish.
void ParticleSystem::Play() {
    if (!IsPlaying()) {
        startTime = Time::Now();
        stopTime.reset();
    }
}

void ParticleSystem::Stop() {
    if (!stopTime) {
        stopTime = Time::Now();
    }
}

bool ParticleSystem::IsPlaying() const {
    return startTime && !stopTime && (rate > 0 || Time::Now() - *startTime < lifetime);
}

void ParticleSystem::Collect(std::vector<Particle>& particles) const {
    if (!startTime) {
        return;
    }
    const double elapsed = Time::Now() - *startTime;
    const Mat4 matrix = Owner().DrawMatrix();
    for (std::int64_t index = 0; elapsed < lifetime && index < std::min<std::int64_t>(burst, kMostParticles); ++index) {
        particles.push_back(ParticleAt(-1 - index, static_cast<float>(elapsed), matrix));
    }
    if (rate > 0) {
        // Particle n is born n / rate seconds after the start. With a rate of 10, a lifetime of 1
        // and 2.55 seconds gone, the numbers run from 16, aged 0.95, to 25, aged 0.05. After Stop
        // the newest stays put while the oldest climbs past it, which empties the loop.
        const auto newest = static_cast<std::int64_t>((stopTime.value_or(Time::Now()) - *startTime) * rate);
        const auto oldest = static_cast<std::int64_t>(std::ceil(std::max(0.0, elapsed - lifetime) * rate));
        for (std::int64_t index = std::max(oldest, newest - kMostParticles); index <= newest; ++index) {
            particles.push_back(
                ParticleAt(index, static_cast<float>(elapsed - static_cast<double>(index) / rate), matrix));
        }
    }
}

void ParticleSystem::OnEnable() {
    Roster::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Roster::OnDisable();
    startTime.reset();
}

Particle ParticleSystem::ParticleAt(std::int64_t index, float age, const Mat4& matrix) const {
    Dice dice(index);
    const Vec3 away = AngleAxis(dice.Roll() * 360, kUp) * kForward;
    const Vec3 birthplace = away * radius + dice.InCube() * area / 2.0f;
    const Vec3 scatter = Normalized(dice.InCube()) * std::sqrt(dice.Roll());
    // Speed decays as exp(-slowing * age), and `coasted` is the integral of that. The floor keeps
    // the divisions by `slowing` finite: without drag, at an age of 1, `coasted` is 0.995 and the
    // fall 0.498 of gravity, close to the undamped 1 and one half.
    const float slowing = std::max(drag, kLeastDrag);
    const float coasted = (1 - std::exp(-slowing * age)) / slowing;
    const Vec3 flown =
        (velocity + away * outward + scatter * spread) * coasted + kDown * gravity * (age - coasted) / slowing;

    const float life = age / lifetime;
    const Color color = colors.empty() ? Color() : colors[static_cast<std::size_t>(std::abs(index)) % colors.size()];
    // The length of the matrix's x column stands for the object's scale along all axes.
    const float scale = glm::length(Vec3(matrix[0])) * Lerp(0.7f, 1.3f, dice.Roll());
    const bool confetti = look == Look::Confetti;
    return {
        .position = matrix * Vec4(AngleAxis(swirl * age, kUp) * (birthplace + flown), 1),
        .tumble = confetti ? Euler(dice.InCube() * (1 + age) * kTumbleDegreesPerSecond) : Quat(),
        .size = Lerp(size, endSize.value_or(size), life) * scale,
        .color = color.WithAlpha(color.a * Clamp01(life / kFadeIn) * Clamp01((1 - life) / kFadeOut)),
        .softness = look == Look::Glow ? 1 : kDiscSoftness,
        .square = confetti,
        .additive = additive,
    };
}

namespace {

const Registration<ParticleSystem> registration;

}  // namespace

}  // namespace engine

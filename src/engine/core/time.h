#pragma once

#include <cstdint>

namespace engine {

/// The run's clocks, in seconds. Game time is real time times the scale; both advance only between frames.
class Time {
public:
    static constexpr float kDefaultStep = 0.02f;

    /// Game time of this frame, or of this physics step while one runs.
    static float Delta();
    /// Game time since launch; during a physics step, that step's.
    static double Now();
    static float RealDelta();
    static double RealNow();
    /// Frames since launch.
    static std::uint64_t Frame();

    /// 0 pauses the game: no game time passes and no physics step runs.
    static float Scale();
    static void SetScale(float scale);
    /// Game time per physics step.
    static float Step();
    static void SetStep(float seconds);

    static bool InStep();
    /// Physics steps begun since launch.
    static std::uint64_t StepCount();
    /// How far this frame lies between the last two physics steps, from 0 to 1.
    static float StepBlend();
};

/// The state behind Time. Only the frame loop writes it.
struct Clock {
    void BeginFrame(double realSeconds);
    /// Begins the next physics step if game time has reached it.
    bool BeginStep();
    void EndStep() { inStep = false; }

    double now = 0;
    double realNow = 0;
    double stepNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float step = Time::kDefaultStep;
    std::uint64_t frames = 0;
    std::uint64_t steps = 0;
    bool inStep = false;
};

}  // namespace engine

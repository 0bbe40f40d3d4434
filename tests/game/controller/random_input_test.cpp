/*
 * Plays the training ground with seeded random input and watches the athlete in the meantime. The
 * test alternates between wandering, where the body is checked for being inside something solid,
 * and recovery, where calm input must lead back to running. The stick, buttons and random stream
 * are shared by both phases, so recovery starts from whatever state and held input wandering left
 * behind. A failed expectation ends the wandering and the rounds early, so the first trouble is
 * the one reported.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "support/sandbox.h"

namespace {

using namespace game;
using playtest::HoldButton;
using playtest::HoldStick;

constexpr int kSolidLayer = 14;

/// Random input in the training ground, drawn towards one station after another so that it meets the obstacles.
class Wanderer {
public:
    // Settings is static because it is called while the object is still being constructed.
    explicit Wanderer(std::uint64_t seed) : random(seed), run(Settings(seed)) { run.Play("open TrainingGround"); }

    void Wander(double seconds) {
        constexpr Vec3 kStations[] = {{-6, 0, 13}, {-6, 0, 38}, {-13, 0, 48}, {8, 0, 46}, {22, 0, 42},
                                      {22, 0, 66}, {12, 0, 15}, {27, 0, 9},   {10, 0, 0}, {-22, 0, 25}};
        for (const double end = Time::Now() + seconds; Time::Now() < end && !testing::Test::HasFailure();) {
            // The clock picks the station, 20 s for each and round again after 200 s. Time spent
            // on recovery counts as well.
            const Vec3 station = kStations[static_cast<std::size_t>(Time::Now() / 20) % std::size(kStations)];
            if (random.Value() < 0.6f) {
                playtest::SteerAlong(station - playtest::Athlete()->Owner().Position());
            } else {
                HoldStick({random.Range(-1, 2), random.Range(-1, 2)});
            }
            playtest::HoldLook({random.Range(-0.5f, 0.5f), random.Range(-0.2f, 0.2f)});
            HoldButton("jump", random.Value() < 0.35f);
            HoldButton("roll", random.Value() < 0.08f);
            // The condition serves as a check during the wait: it ends the wait early only when
            // something has failed.
            run.WaitUntil(random.Range(0.1f, 0.8f), [this] { return !Sound(); });
        }
    }

    /// Whatever state it is in, ordinary input must lead back to running.
    bool FindsItsFeet() {
        playtest::HoldLook({});
        for (int attempt = 0; attempt < 30; ++attempt) {
            HoldButton("jump", false);
            // Four attempts make a cycle: rest, roll, rest, push ahead. The roll lets go of a
            // hold, the push gets out of places that need movement. Thirty attempts of 0.8 s allow
            // 24 s in all.
            HoldButton("roll", attempt % 4 == 1);
            HoldStick(attempt % 4 == 3 ? Vec2(random.Range(-1, 2), 1) : Vec2(0));
            if (playtest::ActiveAbilityName() == "CrawlAbility") {
                // A crawl turns only while it moves ahead; the tunnel runs along z.
                const Vec3 ahead = playtest::Athlete()->Owner().Forward();
                // Adding the z axis, in whichever sense the crawler already faces, turns it
                // gradually in line with the tunnel.
                playtest::SteerAlong(ahead + kForward * (ahead.z < 0 ? -1.0f : 1.0f));
            }
            if (run.WaitUntil(0.8, [] { return playtest::ActiveAbilityName() == "Locomotion"; })) {
                return true;
            }
        }
        return false;
    }

    std::string Where() { return run.Read("ability") + " " + run.Read("state") + " at " + run.Read("position"); }
    int Errors() const { return run.ErrorCount(); }

private:
    static playtest::Settings Settings(std::uint64_t seed) {
        playtest::Settings settings;
        settings.run.seed = seed;
        // Seed 1 runs at 60 frames per second, 2 at 144, 3 at 20, and so on in turn.
        settings.framesPerSecond = std::array{20, 60, 144}[seed % 3];
        return settings;
    }

    bool Sound() {
        const ThirdPersonSystem& athlete = *playtest::Athlete();
        const Vec3 middle = athlete.Owner().Position() + athlete.m_Capsule->Center();
        // Climbing over a top takes the capsule, switched off, through the corner.
        const bool solid = athlete.m_Capsule->Enabled() && athlete.Enabled();
        // The position is tested for being finite first, so a broken one never reaches the overlap
        // query.
        EXPECT_TRUE(IsFinite(middle) && (!solid || Physics::OverlapSphere(middle, 0.05f, {kSolidLayer}).empty()))
            << Where();
        return !testing::Test::HasFailure();
    }

    RandomStream random;
    testing_support::TestRun run;
};

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, TenMinutesInTheTrainingGroundNeverTrapTheAthleteNorPutItInAWall) {
    Wanderer wanderer(GetParam());
    // 40 rounds of 15 s make the ten minutes; recovery comes on top.
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        wanderer.Wander(15);
        EXPECT_TRUE(wanderer.FindsItsFeet()) << wanderer.Where();
    }
    EXPECT_EQ(wanderer.Errors(), 0);
}

// The end of the range is left out: seeds 1 to 12, four for each frame rate.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1, 13));

}  // namespace

// Steering along a route, by stick and buttons alone. docs/levels.md tells how routes are written.

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"
#include "game/progression/stamina.h"
#include "playtest/athlete.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kLongestLeg = 25;  // Seconds.
constexpr double kTapSeconds = 0.1;
// Longer than kTapSeconds, so the button is up between hops and the next press is a new one.
constexpr double kSecondsBetweenHops = 0.7;
constexpr float kArrivalRadius = 0.7f;
constexpr float kArrivalHeight = 0.8f;
constexpr float kFacingDegrees = 20;
constexpr float kFullLookDegrees = 40;
constexpr float kEdgeLookAhead = 0.45f;
constexpr float kDeepestStep = 0.7f;
constexpr float kObstacleReach = 1.3f;
constexpr float kProbeRadius = 0.15f;
constexpr float kKneeHeight = 0.6f;
constexpr float kHeadHeight = 1.5f;

enum class Gait { Run, Leap, Climb, Duck };

/// One stretch of a route: straight towards a point, with at most one press at an edge or an obstacle.
class Leg {
public:
    // Members are initialized in the order of their declaration, goal before reach, so X Y Z are
    // read before REACH.
    Leg(Player& player, Gait gait, Arguments& arguments)
        : player(player), gait(gait), goal(arguments.Vector()), reach(arguments.OptionalNumber(kObstacleReach)) {}

    // WaitUntil tests its condition before each frame, so Steer corrects course and button frame
    // by frame. The stick is not centred on arrival: a following leg takes over, and Autoplay ends
    // with "stick 0 0".
    void Travel() {
        if (gait != Gait::Run) {
            CatchBreath();
        }
        const bool arrived = player.WaitUntil(kLongestLeg, [this] {
            Steer();
            return Arrived();
        });
        HoldLook(Vec2(0));
        // Arrival can fall within the 0.1 seconds of a press.
        HoldButton(Button(), false);
        if (!arrived) {
            throw std::runtime_error(
                fmt::format("the athlete is still at {}, in {}", player.Read("position"), ActiveAbilityName()));
        }
    }

private:
    Vec3 Feet() const { return athlete->Owner().Position(); }
    Vec3 Heading() const { return Normalized(Horizontal(goal - Feet())); }
    const char* Button() const { return gait == Gait::Duck ? "roll" : "jump"; }
    static bool Running() { return ActiveAbilityName() == "Locomotion"; }

    // Height is judged apart from distance: for a goal of (10, 2, 0), feet at (9.5, 1.5, 0) have
    // arrived, at (9.5, 1, 0) not. Gravity is off while the athlete holds on, so hanging at the
    // goal does not count.
    bool Arrived() const {
        return glm::length(Horizontal(goal - Feet())) < kArrivalRadius &&
               std::abs(goal.y - Feet().y) < kArrivalHeight && athlete->m_Rigidbody->UseGravity();
    }

    // Lets go of the stick until there is stamina for one use. The result of the wait is dropped:
    // after 25 seconds the leg starts anyway.
    void CatchBreath() {
        const Ref<Stamina> stamina = athlete->Owner().Require<Stamina>();
        if (!stamina->CanUse(Stamina::USED_VALUE)) {
            HoldStick(Vec2(0));
            player.WaitUntil(kLongestLeg, [&] { return stamina->CanUse(Stamina::USED_VALUE); });
        }
    }

    void Steer() {
        SteerAlong(Heading());
        // The look is in proportion to the angle: 10 degrees give 0.25 of it, 40 or more the
        // whole.
        const float turn = SignedAngle(Horizontal(Camera::Main()->Owner().Forward()), Heading(), kUp);
        HoldLook({glm::clamp(turn / kFullLookDegrees, -1.0f, 1.0f), 0});
        if (WantsPress()) {
            pressedAt = Time::RealNow();
        }
        HoldButton(Button(), pressedAt && Time::RealNow() < *pressedAt + kTapSeconds);
    }

    // One press a leg, made while running and within 20 degrees of the goal's direction, because
    // the probes look along that direction and not where the athlete faces. A climb starts the
    // same way, then presses again after 0.7 seconds for as long as gravity is off. Duck heeds
    // obstacles at head height alone, so a low step causes no roll.
    bool WantsPress() const {
        if (gait == Gait::Climb && !athlete->m_Rigidbody->UseGravity()) {
            return !pressedAt || Time::RealNow() > *pressedAt + kSecondsBetweenHops;
        }
        if (gait == Gait::Run || pressedAt || !Running() ||
            Angle(athlete->Owner().Forward(), Heading()) > kFacingDegrees) {
            return false;
        }
        return gait == Gait::Duck ? ObstacleAt(kHeadHeight)
                                  : ObstacleAt(kKneeHeight) || ObstacleAt(kHeadHeight) || EdgeAhead();
    }

    bool ObstacleAt(float height) const {
        return Physics::SphereCast(Feet() + kUp * height, kProbeRadius, Heading(), reach, athlete->GroundMask(),
                                   Triggers::Ignore)
            .has_value();
    }

    // The ray starts 0.6 above the feet and 0.45 ahead and is 1.3 long, so ground up to 0.7 below
    // the feet counts as a step and anything deeper as an edge.
    bool EdgeAhead() const {
        return !Physics::Raycast(Feet() + Heading() * kEdgeLookAhead + kUp * kKneeHeight, kDown,
                                 kKneeHeight + kDeepestStep, athlete->GroundMask(), Triggers::Ignore);
    }

    Player& player;
    Gait gait;
    Vec3 goal;
    float reach;
    Ref<ThirdPersonSystem> athlete = Athlete();
    std::optional<double> pressedAt;
};

// The gait is a template argument because Command::Action is a plain function pointer and can
// carry no data.
template <Gait kGait>
void Travel(Player& player, Arguments& arguments) {
    Leg(player, kGait, arguments).Travel();
}

void Await(Player& player, Arguments& arguments) {
    const std::string name = arguments.Word();
    const Vec3 place = arguments.Vector();
    const Ref<SceneObject> object = Scene::FindNamed(name);
    if (!object ||
        !player.WaitUntil(kLongestLeg, [&] { return glm::distance(object->Position(), place) < kArrivalRadius; })) {
        throw std::runtime_error(name + " does not come there");
    }
}

void Autoplay(Player& player, Arguments& arguments) {
    const double deadline = Time::RealNow() + arguments.Number();
    // The size counts the closing zero, hence the - 1: 14 characters go, and data/missions/a/b
    // leads to routes/a/b.
    const std::string path =
        "routes/" + LocationInfoManager::CurrentLevelInfo()->Path().substr(std::size("data/missions/") - 1);
    const std::string route = Content::Load<TextAsset>(path)->Text();
    // Shared with the handler, so the flag still exists for it when an exception skips Cancel.
    const auto ended = std::make_shared<bool>();
    Subscription end = GameEventManager::onEndGame.Add([ended] { *ended = true; });
    try {
        // The added newline closes a last line that has none; the 3 seconds let the level end
        // after the last step. A timeout thrown by the condition passes through Play and so names
        // the route's line.
        player.PlayUntil(route + "\nstick 0 0\nwait 3", [&] {
            if (Time::RealNow() > deadline) {
                throw std::runtime_error("the time is up");
            }
            return *ended;
        });
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}.txt, {}", path, error.what()));
    }
    end.Cancel();
    // Breaking off skips the end of Leg::Travel, so buttons and look may still be held.
    player.Play("stick 0 0\nlook 0 0\nrelease jump\nrelease roll");
    if (!*ended) {
        throw std::runtime_error(fmt::format("{}.txt has ended, but not the level", path));
    }
}

const Command go("go", "X Y Z", "runs straight to that point", Travel<Gait::Run>);
const Command leap("leap", "X Y Z [REACH]", "the same, with a jump at the first edge or obstacle", Travel<Gait::Leap>);
const Command climb("climb", "X Y Z [REACH]", "the same, and goes on jumping while it holds on", Travel<Gait::Climb>);
const Command duck("duck", "X Y Z [REACH]", "the same, with a roll at the first obstacle", Travel<Gait::Duck>);
const Command await("await", "NAME X Y Z", "waits until the object of that name is at that point", Await);
const Command autoplay("autoplay", "SECONDS", "follows the level's route until the level ends", Autoplay);

}  // namespace
}  // namespace playtest

/*
 * Lets play tests steer the player's athlete and ask about it. Commands feed a gamepad's reports
 * to the input devices, so the game reacts as it would to a real one, and keys return the
 * athlete's state as text. The AbilityLog service stands behind the keys: it finds the athlete,
 * listens to its abilities, and is kept up to date in each Effects phase as well as on demand by
 * Athlete().
 */
#include "playtest/athlete.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "game/controller/locomotion.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kGamepad = 0;

/// Follows the player's athlete from scene to scene.
class AbilityLog {
public:
    AbilityLog() {
        Scenes::onLoaded.Add([this] { entered.clear(); });
    }

    void Watch() {
        // Looks for the athlete only while there is none, and only once for each version of the
        // scene's structure. The exchange stores the current version and yields the old one: with
        // 7 stored and 8 current it searches, and the next call finds 8 on both sides and returns.
        if (athlete || std::exchange(searchedAt, Scene::StructureVersion()) == Scene::StructureVersion()) {
            return;
        }
        const Ref<SceneObject> object = Scene::FindTagged(kPlayerTag);
        athlete = object ? object->Get<ThirdPersonSystem>() : nullptr;
        // Without an athlete the loop runs over an empty list, and a later change of structure
        // starts the search again.
        for (const Ref<ThirdPersonAbility>& ability : athlete ? object->GetAll<ThirdPersonAbility>() : Abilities()) {
            ability->OnEnterAbilityEvent.Add([this, ability] { Note(*ability); });
            // An ability that was active before the log began to listen has already sent its
            // event, so it is noted here.
            if (ability->Active()) {
                Note(*ability);
            }
        }
    }

    Ref<ThirdPersonSystem> athlete;
    std::vector<std::string> entered;

private:
    using Abilities = std::vector<Ref<ThirdPersonAbility>>;

    void Note(const ThirdPersonAbility& ability) {
        // Names already listed are skipped, which keeps the order of first entry.
        if (std::ranges::count(entered, ability.Type().Name()) == 0) {
            entered.push_back(ability.Type().Name());
        }
    }

    std::uint64_t searchedAt = 0;
};

void Hold(Control control, Vec2 value) {
    Service<Devices>().Report(report::GamepadChanged{kGamepad, control, value});
}

// Braces evaluate from left to right, which the arguments of a plain call need not do, so X is
// read before Y.
Vec2 ReadPair(Arguments& arguments) {
    return {arguments.Number(), arguments.Number()};
}

// Watching in each frame catches abilities that start and end between two questions from the
// script.
const SystemRegistration watcher(Phase::Effects, [] { Service<AbilityLog>().Watch(); });

const Command sandbox("sandbox", "X Y Z YAW [TEMPLATE]", "an empty scene with the athlete, feet at that point",
                      [](Player& player, Arguments& arguments) {
                          const Vec3 feet = arguments.Vector();
                          const float yaw = arguments.Number();
                          const std::string character = arguments.Rest();
                          // A rest that begins with # counts as no template at all, so the default
                          // athlete is used.
                          const bool shipped = character.empty() || character.starts_with('#');
                          EnterSandbox(player, feet, yaw, shipped ? "athlete/player" : character);
                      });

const Command stick("stick", "X Y", "holds the move stick",
                    [](Player&, Arguments& arguments) { HoldStick(ReadPair(arguments)); });

const Command look("look", "X Y", "holds a camera drag",
                   [](Player&, Arguments& arguments) { HoldLook(ReadPair(arguments)); });

const Command press("press", "jump|roll|speed|time", "holds a button down",
                    [](Player&, Arguments& arguments) { HoldButton(arguments.Word(), true); });

const Command release("release", "jump|roll|speed|time", "lets it go",
                      [](Player&, Arguments& arguments) { HoldButton(arguments.Word(), false); });

const Key ability("ability", "the athlete's active ability, or none",
                  [](Player&, const std::string&) { return ActiveAbilityName(); });

const Key abilities("abilities", "all that it has entered since the scene began",
                    [](Player&, const std::string&) { return fmt::to_string(fmt::join(AbilitiesEntered(), ",")); });

const Key state("state", "the state of its animator",
                [](Player&, const std::string&) { return std::string(Athlete()->m_Animator->CurrentState().path); });

// Rounded to hundredths because scripts compare it as text. A height of -0.004 would otherwise
// print as -0.00 and fail against 0.00.
const Key position("position", "its feet: X Y Z", [](Player&, const std::string&) {
    // Adding 0 turns -0 into 0.
    const Vec3 feet = glm::round(Athlete()->Owner().Position() * 100.0f) / 100.0f + 0.0f;
    return fmt::format("{:.2f} {:.2f} {:.2f}", feet.x, feet.y, feet.z);
});

}  // namespace

Ref<ThirdPersonSystem> EnterSandbox(Player& player, Vec3 feet, float yaw, std::string_view character) {
    player.Play("open Sandbox");
    const Ref<SceneObject> object =
        Instantiate(Content::Load<SceneObject>(character), {.position = feet, .rotation = AngleAxis(yaw, kUp)});
    // Done straight after the object is made, before another frame can run. A character without
    // this ability is left as it is.
    if (const Ref<StartAbility> startPose = object->Get<StartAbility>()) {
        startPose->ready = false;
    }
    return object->Require<ThirdPersonSystem>();
}

// Watches first, so that an athlete made since the last Effects phase is found at once.
Ref<ThirdPersonSystem> Athlete() {
    AbilityLog& log = Service<AbilityLog>();
    log.Watch();
    if (!log.athlete) {
        throw std::runtime_error("there is no athlete");
    }
    return log.athlete;
}

std::string ActiveAbilityName() {
    const Ref<ThirdPersonAbility> active = Athlete()->ActiveAbility();
    return active ? active->Type().Name() : "none";
}

// Refers to the live list, which grows with new abilities and is emptied when a scene loads; copy
// it to keep it. Unlike ActiveAbilityName, this does not throw without an athlete.
const std::vector<std::string>& AbilitiesEntered() {
    return Service<AbilityLog>().entered;
}

void HoldStick(Vec2 value) {
    Hold(Control::LeftStick, value);
}

void HoldLook(Vec2 value) {
    Hold(Control::RightStick, value);
}

void HoldButton(std::string_view button, bool down) {
    constexpr std::pair<std::string_view, Control> kButtons[] = {{"jump", Control::ButtonEast},
                                                                 {"roll", Control::ButtonSouth},
                                                                 {"speed", Control::RightTrigger},
                                                                 {"time", Control::LeftTrigger}};
    const auto* found = std::ranges::find(kButtons, button, &std::pair<std::string_view, Control>::first);
    if (found == std::end(kButtons)) {
        throw std::invalid_argument("expected jump, roll, speed or time");
    }
    // All controls report a pair of numbers; a button uses the first, 1 for down and 0 for up.
    Hold(found->second, {down ? 1 : 0, 0});
}

// Splits the wanted direction into the camera's axes: the cross product gives its right for the
// stick's X, and its level forward is Y. With up at +Y and the camera facing +Z, a direction of +X
// gives (1, 0). The stick is set from the camera's present heading, so call this again when the
// camera turns.
void SteerAlong(Vec3 direction) {
    const Vec3 ahead = Normalized(Horizontal(Camera::Main()->Owner().Forward()));
    const Vec3 wanted = Normalized(Horizontal(direction));
    HoldStick({glm::dot(wanted, glm::cross(kUp, ahead)), glm::dot(wanted, ahead)});
}

}  // namespace playtest

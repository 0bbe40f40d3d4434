// Using the interface with a finger and the keyboard.

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/input/devices.h"
#include "engine/platform/unicode.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "game/interface/windows/window_agregator.h"
#include "playtest/command.h"
#include "playtest/interface_view.h"

namespace playtest {
namespace {

using namespace engine;
using playtest::Key;
using KeyboardKey = engine::Key;

// 0.2 seconds at 60 frames a second.
constexpr int kDragFrames = 12;

// A frame follows at once, so the game meets a press and its release in separate frames.
void Report(Player& player, DeviceReport report) {
    Service<Devices>().Report(std::move(report));
    player.RunFrame();
}

void Tap(Player& player, Vec2 point) {
    Report(player, report::FingerChanged{kMouseFinger, FingerPhase::Began, point});
    Report(player, report::FingerChanged{kMouseFinger, FingerPhase::Ended, point});
}

// Takes 14 frames and the rest: press, 12 steps, rest, release. Step 3 lies a quarter of the way
// and the last on the goal, so the finger stands still while it rests. Without a rest it is lifted
// straight after the last step.
void Drag(Player& player, Vec2 from, Vec2 to, double restSeconds) {
    Report(player, report::FingerChanged{kMouseFinger, FingerPhase::Began, from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        const Vec2 point = Lerp(from, to, static_cast<float>(frame) / kDragFrames);
        Report(player, report::FingerChanged{kMouseFinger, FingerPhase::Held, point});
    }
    player.Wait(restSeconds);
    Report(player, report::FingerChanged{kMouseFinger, FingerPhase::Ended, to});
}

void Strike(Player& player, KeyboardKey key) {
    Report(player, report::KeyChanged{key, true});
    Report(player, report::KeyChanged{key, false});
}

/// Does at random what a player's hands can do.
class Monkey {
public:
    // The same seed at the same frame gives the same random numbers; a second monkey later in a
    // script starts from another seed.
    explicit Monkey(Player& player) : player(player), random(Run::Options().seed + Time::Frame()) {}

    // The time is tested between acts, so the last one and its rest may run past the end. Four of
    // the eleven entries tap a control. If an act quits the game, the next frame throws in
    // Player::RunFrame, so the command fails rather than ending quietly.
    void Play(double seconds) {
        // As often as it is listed.
        constexpr std::array kActs{&Monkey::TapControl, &Monkey::TapControl,  &Monkey::TapControl,
                                   &Monkey::TapControl, &Monkey::TapAnywhere, &Monkey::DragAnywhere,
                                   &Monkey::FlipKey,    &Monkey::FlipKey,     &Monkey::MoveSecondFinger,
                                   &Monkey::Type,       &Monkey::MaybeLeave};
        constexpr float kLongestRest = 0.4f;
        const double end = Time::RealNow() + seconds;
        while (Time::RealNow() < end && !Application::ExitStatus()) {
            (this->*Pick(kActs))();
            player.Wait(random.Range(0.0f, kLongestRest));
        }
        // Keys and a second finger may still be down from the acts above.
        Report(player, report::FocusLost{});
    }

private:
    template <class Choices>
    typename Choices::value_type Pick(const Choices& choices) {
        return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
    }

    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * Vec2(Screen::Size()); }

    void TapControl() {
        const std::vector<Ref<SceneObject>> controls = TappableControls();
        // With no control to tap it falls back to any point, since Pick cannot choose from an
        // empty list.
        Tap(player, controls.empty() ? AnyPoint() : CentreOf(*Pick(controls)));
    }

    void TapAnywhere() { Tap(player, AnyPoint()); }

    void DragAnywhere() {
        // Drawn in a statement of its own: as two function arguments the points could be drawn in
        // either order, and the same seed might not give the same drag.
        const Vec2 from = AnyPoint();
        Drag(player, from, AnyPoint(), 0);
    }

    // Presses a key that is up and releases one that is down, so keys can stay held through other
    // acts.
    void FlipKey() {
        const auto key = static_cast<KeyboardKey>(random.Range(0, static_cast<int>(KeyboardKey::Count)));
        Report(player, report::KeyChanged{key, !Service<Devices>().IsHeld(key)});
    }

    void MoveSecondFinger() {
        // Drawn even when no finger is down and the phase becomes Began, so each call draws in the
        // same way.
        const FingerPhase phase = Pick(std::array{FingerPhase::Held, FingerPhase::Ended, FingerPhase::Cancelled});
        Report(player,
               report::FingerChanged{1, Service<Devices>().Fingers().empty() ? FingerPhase::Began : phase, AnyPoint()});
    }

    void Type() {
        // Besides plain text: letters of two and three bytes, and text that looks like tags or a
        // placeholder.
        Report(player, report::TextTyped{Pick(std::array{"a", " ", "Ж", "走", "[x]", "<color=red>", "{0}"})});
    }

    // Picked once in eleven acts and carried out in 0.3 of those, so on average 3 acts in 110 lose
    // the focus. The frame runs while it is gone.
    void MaybeLeave() {
        constexpr float kChance = 0.3f;
        if (random.Value() < kChance) {
            Application::SetFocused(false);
            Report(player, report::FocusLost{});
            Application::SetFocused(true);
        }
    }

    Player& player;
    RandomStream random;
};

const Command tap("tap", "NAME",
                  "taps the centre of the interface object of that name (or Card/Buy); fails if it is covered",
                  [](Player& player, Arguments& arguments) {
                      Tap(player, CentreOf(*FindReachable(arguments.Rest())));
                  });

const Command drag("drag", "NAME DX DY [SECONDS]",
                   "drags from its centre by that many canvas units, y up, and rests before lifting the finger",
                   [](Player& player, Arguments& arguments) {
                       constexpr double kRestThatEndsAFling = 0.5;
                       // Word and not Rest, because numbers follow; the name cannot contain blanks
                       // here.
                       const Ref<SceneObject> object = FindReachable(arguments.Word());
                       const Vec2 distance{arguments.Number(), arguments.Number()};
                       const Vec2 from = CentreOf(*object);
                       // The scale turns canvas units into pixels: at 2, a DY of -100 moves the
                       // finger 200 pixels down.
                       Drag(player, from, from + distance * Vec2(object->WorldScale()),
                            arguments.Empty() ? kRestThatEndsAFling : arguments.Number());
                   });

const Command reveal("reveal", "NAME", "turns the wheel over its scroll view until it can be tapped",
                     [](Player& player, Arguments& arguments) {
                         constexpr int kMostNotches = 200;
                         const std::string name = arguments.Rest();
                         const Ref<SceneObject> object = FindShown(name).front();
                         const Ref<ScrollRect> view = object->GetInParent<ScrollRect>();
                         for (int notch = 0; view && notch < kMostNotches && !IsReachable(*object); ++notch) {
                             const Vec2 centre = CentreOf(view->Owner());
                             // Measured in sizes of the view, to choose the axis that is further
                             // off: 300 by 200 over a size of 1000 by 400 gives 0.3 and 0.5, so
                             // the wheel turns one notch vertically.
                             const Vec2 away = (CentreOf(*object) - centre) / RectTransform::Of(view->Owner()).Size();
                             const Vec2 turn = std::abs(away.x) > std::abs(away.y) ? Vec2(away.x, 0) : Vec2(0, away.y);
                             // Reported without a frame of its own, so that the pointer is over
                             // the view in the same frame as the wheel turns.
                             Service<Devices>().Report(report::FingerChanged{kMouseFinger, FingerPhase::Held, centre});
                             Report(player, report::WheelTurned{glm::sign(turn)});
                         }
                         // Called for its exception: running out of notches or having no scroll
                         // view fails here, unless the object can be tapped.
                         FindReachable(name);
                     });

const Command type("type", "TEXT", "erases the field that is being edited, if any, types the text and presses Enter",
                   [](Player& player, Arguments& arguments) {
                       for (const Ref<InputField>& field : Scene::FindAll<InputField>()) {
                           // Counts characters, not bytes, as one Backspace is struck for each: 走
                           // has three bytes but needs one. The count is taken once, before the
                           // field shrinks.
                           for (std::size_t left = field->IsEditing() ? DecodeUtf8(field->Value()).size() : 0; left > 0;
                                --left) {
                               Strike(player, KeyboardKey::Backspace);
                           }
                       }
                       Report(player, report::TextTyped{arguments.Rest()});
                       Strike(player, KeyboardKey::Enter);
                   });

const Command monkey("monkey", "SECONDS", "random taps, drags, keys and focus changes",
                     [](Player& player, Arguments& arguments) { Monkey(player).Play(arguments.Number()); });

// Names and not paths, so one can occur twice; empty when nothing can be tapped.
const Key buttons("buttons", "the names that can be tapped now, comma-separated", [](Player&, const std::string&) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& control : TappableControls()) {
        names.push_back(control->Name());
    }
    return fmt::to_string(fmt::join(names, ","));
});

const Key text("text:NAME", "the text on or in the frontmost interface object of that name, without tags",
               [](Player&, const std::string& name) {
                   const Ref<Text> label = FindShown(name).front()->GetInChildren<Text>();
                   if (!label) {
                       throw std::runtime_error(name + " has no text");
                   }
                   std::string plain = label->PlainText();
                   // Keeps the value on one line. If only blanks are left, npos + 1 is 0 and all
                   // of it is erased.
                   std::ranges::replace(plain, '\n', ' ');
                   return plain.erase(plain.find_last_not_of(' ') + 1);
               });

const Key centre("centre:NAME", "where a tap on it lands, in window pixels from the top left: X Y",
                 [](Player&, const std::string& name) {
                     const glm::ivec2 point = CentreOf(*FindReachable(name));
                     // Interface points count y from the bottom: at a height of 720, a y of 100
                     // becomes 620.
                     return fmt::format("{} {}", point.x, Screen::Size().y - point.y);
                 });

const Key window("window", "the id of the top window, or none", [](Player&, const std::string&) {
    const Ref<game::WindowAgregator> hub = Scene::Find<game::WindowAgregator>();
    return hub && !hub->History().empty() ? hub->History().back() : "none";
});

}  // namespace
}  // namespace playtest

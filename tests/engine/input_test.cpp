/*
 * Follows input from device reports to the phases and values that actions raise. Most tests file
 * reports with Devices and run a frame, after which the fixture's recorded phases and value show
 * what the listeners heard. The gamepad test starts one stage earlier, with a virtual SDL joystick
 * whose events pass through the window event handler.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "engine/input/actions.h"
#include "engine/input/devices.h"
#include "engine/input/window_input.h"
#include "support/test_run.h"

namespace engine {
namespace {

using testing_support::TestRun;

// The tests press Space for Jump and the up arrow for Stick, although only gamepad paths are bound
// here: those keys also drive the gamepad controls.
constexpr const char* kActions = R"({"maps": [{"name": "Map", "actions": [
    {"name": "Jump", "type": "Button", "bindings": ["<Gamepad>/buttonEast"]},
    {"name": "Stick", "type": "PassThrough", "bindings": ["<Gamepad>/leftStick"]},
    {"name": "Keys", "type": "Value", "bindings": [{"composite": "2DVector",
        "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]}]}]})";

class Input : public testing::Test {
protected:
    /// Records the action's phases by their initials, and its last value.
    InputAction& Watch(const char* name) {
        InputAction& action = asset.Map("Map").Action(name);
        for (auto* event : {&action.started, &action.performed, &action.canceled}) {
            event->Add([this](const ActionContext& context) {
                phases += EnumName(context.phase).front();
                value = context.value;
            });
        }
        // Enabling comes after the listeners are attached, so no phase can go by unrecorded.
        action.Enable();
        return action;
    }

    // Empties SDL's queue first and then runs one frame, so that whatever the events reported has
    // reached the actions on return.
    void PumpWindowEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            HandleWindowEvent(event, Vec2(100), Vec2(100));
        }
        run.RunFrame();
    }

    // Members are built in this order: the run has to exist before the Devices service is fetched
    // from it, and it is torn down last.
    TestRun run;
    Devices& devices = Service<Devices>();
    InputActionAsset asset{Json::Parse(kActions)};
    std::string phases;
    Vec2 value{0};
};

TEST_F(Input, ATapWithinOneFrameIsStillHeldForAFrame) {
    Watch("Jump");
    // Press and release arrive before the same frame. The release is put off to the next one, so
    // code that looks once a frame still sees the key held.
    devices.Report(report::KeyChanged{Key::Space, true});
    devices.Report(report::KeyChanged{Key::Space, false});
    run.RunFrame();
    EXPECT_EQ(phases, "SP");
    run.RunFrame();
    EXPECT_EQ(phases, "SPC");

    devices.Report(report::FingerChanged{4, FingerPhase::Began, {10, 10}});
    devices.Report(report::FingerChanged{7, FingerPhase::Began, {50, 50}});
    // The same holds for fingers: finger 4 shows Began, then Ended with its movement of (3, 4),
    // and is gone in the third frame, leaving finger 7.
    devices.Report(report::FingerChanged{4, FingerPhase::Ended, {13, 14}});
    run.RunFrame();
    ASSERT_EQ(devices.Fingers().size(), 2u);
    EXPECT_EQ(devices.Fingers()[0].phase, FingerPhase::Began);
    run.RunFrame();
    EXPECT_EQ(devices.Fingers()[0].phase, FingerPhase::Ended);
    EXPECT_EQ(devices.Fingers()[0].delta, Vec2(3, 4));
    run.RunFrame();
    ASSERT_EQ(devices.Fingers().size(), 1u);
    EXPECT_EQ(devices.Fingers()[0].id, 7);
}

TEST_F(Input, LosingFocusOrBeingDisabledLetsGo) {
    InputAction& keys = Watch("Keys");
    devices.Report(report::KeyChanged{Key::W, true});
    devices.Report(report::KeyChanged{Key::A, true});
    devices.Report(report::FingerChanged{kMouseFinger, FingerPhase::Began, {}});
    run.RunFrame();
    EXPECT_EQ(value, Normalized(Vec2(-1, 1)));
    // Disabling cancels at once, without a frame. Both keys went down in one frame, so there is a
    // single S and a single P.
    keys.Disable();
    EXPECT_EQ(phases, "SPC");

    // No key was released, yet the stick must read zero, and the finger is cancelled, not ended.
    devices.Report(report::FocusLost{});
    run.RunFrame();
    EXPECT_EQ(devices.Read(Control::LeftStick), Vec2(0));
    EXPECT_EQ(devices.Fingers()[0].phase, FingerPhase::Cancelled);
}

TEST_F(Input, AnIdleOnScreenStickDoesNotHideTheKeys) {
    Watch("Stick");
    // A virtual control takes effect without a frame. Once it is back at zero, the held key
    // decides the value again.
    devices.SetVirtualControl("<Gamepad>/leftStick", {0.5f, 0});
    EXPECT_EQ(value, Vec2(0.5f, 0));
    devices.Report(report::KeyChanged{Key::Up, true});
    run.RunFrame();
    devices.SetVirtualControl("<Gamepad>/leftStick", {});
    EXPECT_EQ(value, Vec2(0, 1));
    EXPECT_THROW(devices.SetVirtualControl("<Gamepad>/leftStik", {}), DataError);
}

TEST_F(Input, TheMouseTurnsTheViewEquallyFarAtAnyFrameRate) {
    // Plays two seconds: 900 units of movement spread over the first, then a second of stillness
    // in which any smoothing can run out. At 20 frames a second that is 45 units in each of 20
    // frames, at 144 it is 6.25. Each reading is weighted by the frame's length, and BeginFrame is
    // called directly to choose that length.
    const auto turned = [this](int framesPerSecond) {
        float sum = 0;
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
            devices.Report(report::MouseLooked{{frame < framesPerSecond ? 900.0f / framesPerSecond : 0, 0}});
            devices.BeginFrame(1.0f / framesPerSecond);
            sum += devices.Read(Control::MouseDelta).x / framesPerSecond;
        }
        return sum;
    };
    EXPECT_NEAR(turned(20), turned(144), 0.01f);
}

TEST_F(Input, AGamepadWorksAgainAfterBeingUnplugged) {
    // Without this hint SDL drops joystick events while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    OpenGamepads();
    Watch("Stick");
    // SDL gives a device a new instance id each time it is attached, so the second round fails if
    // anything still clings to the first id.
    for (int plugging = 0; plugging < 2; ++plugging) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        // The event for the new device must be handled first, as the lookup below finds only
        // joysticks that are open.
        PumpWindowEvents();
        SDL_Joystick* gamepad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // SDL's vertical axis grows downwards, so its minimum is the stick pushed fully up, which
        // the action reports as 1.
        SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
        PumpWindowEvents();
        EXPECT_NEAR(value.y, 1, 0.01f);
        // The stick is still pushed when the device goes, and its value must not stay behind.
        SDL_JoystickDetachVirtual(index);
        PumpWindowEvents();
        EXPECT_EQ(value, Vec2(0));
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace engine

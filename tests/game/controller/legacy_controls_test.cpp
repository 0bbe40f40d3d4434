/*
 * Sends touches to an on-screen joystick and reads the movement that reaches a separate character,
 * which the joystick's controller has to find by itself.
 */
#include <gtest/gtest.h>

#include "game/input/controller_input_manager.h"
#include "support/interface_test.h"

namespace {

using namespace game;
using LegacyControls = testing_support::InterfaceTest;

TEST_F(LegacyControls, AJoystickMovesTheCharacterThatItsControllerFinds) {
    Show(R"({"name": "Runner", "ControllerInputManager": {"m_Camera": "."}},
            {"RectTransform": {}, "MobileInputController": {"m_AutoTargetCharacter": true}, "children": [
              {"RectTransform": {"size": 200},
               "MobileJoystick": {"m_MoveRange": 1, "InvertY": true, "m_BackgroundRect": ".", "m_HandleStickRect": "./Handle"},
               "children": [{"name": "Handle", "RectTransform": {"size": 50}}]}]})");
    const auto moveAfter = [&](FingerPhase phase, Vec2 offset) {
        Touch(phase, kCentre + offset);
        run.RunFrames(3);
        return Get<ControllerInputManager>("Runner")->Move();
    };
    run.RunFrames(2);
    // The background is 200 wide, so 50 from its centre is half of its radius of 100. A touch at
    // 200 is limited to 1, and InvertY turns up into -1.
    EXPECT_EQ(moveAfter(FingerPhase::Began, {50, 0}), Vec3(0.5f, 0, 0));
    EXPECT_EQ(moveAfter(FingerPhase::Held, {0, 200}), Vec3(0, -1, 0));
    EXPECT_EQ(moveAfter(FingerPhase::Ended, {0, 200}), Vec3(0));
    EXPECT_EQ(run.TakeErrors(), "");
}

}  // namespace

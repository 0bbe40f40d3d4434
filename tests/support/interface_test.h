#pragma once

#include <gtest/gtest.h>

#include "engine/input/devices.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace testing_support {

/// A screen of 1000 x 600 pixels.
class InterfaceTest : public testing::Test {
protected:
    static constexpr engine::Vec2 kCentre{500, 300};

    /// Enters a scene with these elements on a canvas whose units are pixels.
    void Show(std::string_view elements) {
        run.Play("resize 1000 600");
        run.Enter(R"({"Canvas": {}, "children": [)" + std::string(elements) + "]}");
    }

    /// On the object of that name, active or not.
    template <class T>
    static engine::Ref<T> Get(std::string_view name) {
        return engine::Scene::Roots().front()->FindDescendant(name)->Require<T>();
    }

    /// Reports a finger and runs a frame.
    void Touch(engine::FingerPhase phase, engine::Vec2 pixel, engine::FingerId finger = engine::kMouseFinger) {
        engine::Service<engine::Devices>().Report(engine::report::FingerChanged{finger, phase, pixel});
        run.RunFrame();
    }

    TestRun run;
};

}  // namespace testing_support

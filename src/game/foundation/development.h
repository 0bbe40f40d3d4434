#pragma once

// Components for developers' own scenes.

#include <limits>
#include <string>

#include "engine/physics/layer_mask.h"
#include "engine/render/immediate_gui.h"
#include "game/prelude.h"

namespace game {

class CameraController;

/// Copies a template to a place and points the camera rig at it.
class TestInstiator final : public Component {
public:
    static void Describe(Schema<TestInstiator>& schema);

private:
    void OnStart() override;

    Ref<SceneObject> prefab;
    Ref<SceneObject> place;
    Ref<CameraController> cameraController;
};

/// Shows the frame rate, with the lowest and highest so far.
class SimpleFpsCounter final : public Component {
public:
    static void Describe(Schema<SimpleFpsCounter>& schema);

    const std::string& Label() const { return label; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(Measure()); }
    Routine Measure();

    /// In fractions of the screen's shorter side.
    GuiRect InfoRect{0.01f, 0.01f, 0.25f, 0.1f};
    float RefreshRate = 0.1f;
    float FontSize = 32;
    Color FontColor{1, 0, 0};

    GuiRect infoRect;
    std::string label;
    int min = std::numeric_limits<int>::max();
    int max = std::numeric_limits<int>::min();
};

/// Logs what lies within a metre below it in each physics step.
class RaycastTest final : public Component {
public:
    static void Describe(Schema<RaycastTest>& schema);

private:
    void OnStep() override;

    Vec3 shift{0};
    LayerMask layer;
};

/// A sample record for trying out the mapping to JSON.
struct Test {
    static void Describe(Schema<Test>& schema);

    int x = 10;
    float y = 20.56f;
    std::string s = "Hello World";
};

/// These two only mark an object.
class TestCompression final : public Component {};
class FX_MoveAround final : public Component {};

}  // namespace game

#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/image.h"
#include "engine/ui/parallax.h"
#include "game/prelude.h"

namespace game {

class ThirdPersonSystem;

/// Points the rig on its object at the player's character once the level has spawned it.
class CameraConnector final : public Component {
public:
    void Init();

private:
    void OnEnable() override;
};

/// Fades the image on its object.
class CameraFader final : public Component {
public:
    static void Describe(Schema<CameraFader>& schema);

    /// Towards white of that opacity.
    void Fade(float alpha);

private:
    Routine FadeTo(Color goal);
};

/// Trails behind and above a target, and looks at it.
class FollowCharacter final : public Component {
public:
    static void Describe(Schema<FollowCharacter>& schema);

private:
    void OnAfterFrame() override;

    Ref<SceneObject> target;
    float distance = 10;
    float height = 5;
    float rotationDamping = 0;
    float heightDamping = 0;
};

/// Keeps a fixed offset from a character, by default the scene's first.
class Camera2DFollow final : public Component {
public:
    static void Describe(Schema<Camera2DFollow>& schema);

private:
    void OnWake() override;
    void OnStep() override;

    Ref<ThirdPersonSystem> m_TargetCharacter;
    Vec3 m_OffsetFromCharacter{0};
};

/// Slides a camera a little with the pointer, while it keeps looking at the point `depth` ahead of it.
class MyParallaxCamera final : public Component, public ParallaxLayer {
public:
    static void Describe(Schema<MyParallaxCamera>& schema);

    void UpdateLayer(Vec2 dir) override;
    /// Takes that object's pose in the world as the one to slide around.
    void UpdateInitialTransform(Ref<SceneObject> updatedTransform);

private:
    void OnEnable() override;
    void OnDisable() override;

    float depth = 1;
    Vec2 exstends{0};
    Quat cameraInitialRotation{1, 0, 0, 0};
    Vec3 cameraInitialPosition{0};
    float cameraAspect = 1;
};

/// Drains the colour from the scene.
class SaturationDisabler final : public Component {
    void OnStart() override { StartRoutine(Drain(Scene::Find<PostProcessVolume>())); }
    static Routine Drain(Ref<PostProcessVolume> postProcessVolume);
};

}  // namespace game

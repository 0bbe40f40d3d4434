#pragma once

#include "engine/navigation/nav_mesh.h"
#include "game/controller/third_person_system.h"
#include "game/input/input_drivers.h"

namespace game {

/// The rival's driver. It runs along the walkable path to a checkpoint drawn at random, and presses jump at what its
/// probes find a metre ahead. It draws again whenever anyone takes a checkpoint.
class ArtificialController : public AbtractInputController {
public:
    static void Describe(Schema<ArtificialController>& schema);

    static constexpr float VerticalAxis() { return 1; }
    static constexpr float HorizontalAxis() { return 0; }
    static constexpr float LookVerticalAxis() { return 0; }
    float LookHorizontalAxis() { return LookHorizontal(); }
    /// Refreshes the path and turns the rival along it. The value is the sine of its heading; 0 without a path.
    virtual float LookHorizontal();

    void ChangeTarget();

protected:
    void Init() override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnStep() override;

    void RemoveCheckPointTranform() { ChangeTarget(); }
    bool OnItsFeet() const;
    bool Probe(float height, float size, LayerMask mask) const;
    void CheckRoll();
    void CheckJump();
    /// Lets go of both buttons a frame later.
    Routine InputAction();

    static constexpr float radius = 0.1f;

    LayerMask jumpObstacleMask;
    LayerMask rollObstacleMask;
    float frequency = 0.05f;  // Seconds between paths.
    float shift = 0.6f;       // The probes stand at multiples of this height.

    Vec3 mainTarget{0};
    float elapsed = 0;
    NavMeshPath path;
    Ref<ThirdPersonSystem> thirdPersonSystem;
    bool mustClimb = false;
    bool mustJump = false;
    bool mustSlide = false;
};

}  // namespace game

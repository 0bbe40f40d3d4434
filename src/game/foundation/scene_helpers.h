#pragma once

// Small components that place, keep or switch their own object.

#include <vector>

#include "game/prelude.h"

namespace game {

/// Keeps its object across scenes.
class DontDestroy final : public Component {
    void OnEnable() override { Owner().KeepAcrossScenes(); }
};

/// Makes its object a root when it starts.
class NullParent final : public Component {
    void OnStart() override { Owner().SetParent(nullptr); }
};

/// Follows the target's movement, not its rotation, at the offset that it had when it woke.
class RelativePosition final : public Component {
public:
    static void Describe(Schema<RelativePosition>& schema);

private:
    void OnWake() override { offset = Owner().Position() - target->Position(); }
    void OnStep() override;

    Ref<SceneObject> target;
    Vec3 offset{0};
};

/// Leaves its object active only in the listed months, by UTC. It decides once, when it wakes.
class GameEventActive final : public Component {
public:
    struct MonthGameEvent {
        static void Describe(Schema<MonthGameEvent>& schema);

        int month = 1;
    };

    static void Describe(Schema<GameEventActive>& schema);

    bool Active() const;

private:
    void OnWake() override { Owner().SetActive(Active()); }

    std::vector<MonthGameEvent> monthGameEvents;
};

/// Tells the material of its mesh the height of the plane that its shadow falls on.
class PlanarShadow final : public Component {
public:
    static void Describe(Schema<PlanarShadow>& schema);

private:
    void OnStart() override;

    float planeHeight = 0;
};

}  // namespace game

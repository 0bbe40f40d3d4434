#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class NavMeshPathStatus {
    Complete,
    Partial,  ///< It ends as near to the goal as one can get.
    Invalid,  ///< One end is far from walkable ground; there are no corners.
};

struct NavMeshPath {
    float Length() const;

    /// The start, each place where the way bends or a link begins or ends, and the end.
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

/// Paths over the scene's fixed, solid colliders and its links. The mesh is made as paths are asked for, and anew when
/// the colliders or the links change.
class NavMesh {
public:
    /// Both ends are taken to the nearest walkable ground within a few metres. For someone who is at the start of a
    /// link or in the middle of it, the second corner is the link's end.
    static NavMeshPath CalculatePath(Vec3 from, Vec3 to);
};

/// Leads paths over a gap, up a wall or down a drop while it is enabled. Moving it remakes the mesh.
class NavMeshLink final : public Component {
public:
    static void Describe(Schema<NavMeshLink>& schema);

    Vec3 WorldStart() const { return Owner().TransformPoint(start); }
    Vec3 WorldEnd() const { return Owner().TransformPoint(end); }
    bool Bidirectional() const { return bidirectional; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// In the object's space: on the ground, at most half a metre beyond its edge, and at most 24 m apart.
    Vec3 start{0};
    Vec3 end{0};
    bool bidirectional = false;
};

}  // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_bounds.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/roster.h"

namespace engine {

/// A primitive placed in its object's space, perhaps several times.
struct MeshPart : Primitive {
    static void Describe(Schema<MeshPart>& schema);

    Vec3 offset{0};
    Quat rotation;
    /// With `to`, lays the shape's y axis between the two points and sets its length. A capsule's caps reach beyond
    /// them, so that they are the centres of its ends.
    Vec3 from{0};
    std::optional<Vec3> to;
    std::optional<Color> color;
    Ref<Material> material;
    Vec3 repeat{1};  ///< Copies along each axis, `spacing` apart, centred on the place of a single one.
    Vec3 spacing{1};
    bool mirrorX = false;  ///< Adds the reflection of all copies across the object's middle.
    bool mirrorZ = false;
};

/// Draws its own shape, if it names one, and its `parts`. A part with neither colour nor material takes the mesh's
/// colour, and one without a material takes the mesh's material.
class Mesh final : public Roster<Mesh>, public MeshPart {
public:
    /// One copy of one part.
    struct Piece {
        Primitive primitive;
        Mat4 matrix;
        Color color;
        Ref<Material> material;
    };

    static void Describe(Schema<Mesh>& schema);

    Mesh() { shape = Shape::None; }

    Color Tint() const { return color.value_or(Color()); }
    void SetTint(Color tint);
    Ref<Material> SharedMaterial() const { return material; }
    void SetMaterial(Ref<Material> newMaterial);
    /// Replaces the mesh's own shape.
    void SetShape(const Primitive& primitive);

    const std::vector<Piece>& Pieces();
    /// In the world, where it is drawn.
    DrawBounds Bounds();

private:
    friend class LodGroup;
    friend class WorldGeometry;

    void OnDisable() override;
    /// Once moved, it is drawn on its own from then on.
    void OnTransformChanged() override;
    void AddPieces(const MeshPart& part);
    void Changed();
    /// Whether it is opaque and has not moved while enabled, so that it can be merged.
    bool Settled();

    std::vector<MeshPart> parts;

    std::vector<Piece> pieces;
    bool restless = false;
    bool merged = false;
    bool hiddenByDistance = false;
};

}  // namespace engine

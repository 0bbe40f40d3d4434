/*
 * Expands a mesh into pieces, each a primitive with a matrix, colour and material. The mesh is
 * itself a part, and its further parts are added after it. Pieces are built on first request and
 * kept until Changed() drops them, so whatever alters a part must end there. Along the way
 * `restless` is set for meshes that move, are translucent or change once merged, and Settled()
 * reports its absence.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kMostRepeats = 100;

/// Lays `primitive` between the part's two points, and returns where it then stands.
Mat4 Span(const MeshPart& part, Primitive& primitive) {
    Vec3 from = part.from;
    Vec3 to = *part.to;
    const Vec3 along = Normalized(to - from);
    // A capsule's length includes its round ends, so it is extended for their centres to lie on
    // the two points. With size.x 0.2, taper 0.5 and points 1 apart, the length is 1 + 0.1 + 0.05
    // = 1.15.
    if (primitive.shape == Shape::Capsule) {
        from -= along * primitive.size.x / 2.0f;
        to += along * primitive.size.x * primitive.taper / 2.0f;
    }
    primitive.size.y = glm::distance(from, to);
    // The part's own rotation applies first, before its up axis is turned along the line.
    return Compose(part.offset + (from + to) / 2.0f, FromToRotation(kUp, along) * part.rotation, Vec3(1));
}

std::vector<Mat4> Placements(const MeshPart& part, const Mat4& single) {
    std::vector<Mat4> placements{single};
    // Replaces the list by `copies` changed versions of it, so the steps multiply: repeats of 3
    // and 2 with one mirror make 12. With 0 copies the list becomes empty.
    const auto multiply = [&](int copies, auto change) {
        std::vector<Mat4> more;
        for (int copy = 0; copy < copies; ++copy) {
            for (const Mat4& placement : placements) {
                more.push_back(change(static_cast<float>(copy)) * placement);
            }
        }
        placements = std::move(more);
    };
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        // Copies are centred on the original place: 3 at a spacing of 2 stand at -2, 0 and 2. A
        // count below 1 on an axis leaves nothing of the part.
        const float count = std::floor(std::min(glm::dot(part.repeat, axis), kMostRepeats));
        multiply(static_cast<int>(count),
                 [&](float copy) { return glm::translate(Mat4(1), axis * part.spacing * (copy - (count - 1) / 2)); });
    }
    for (const auto& [wanted, axis] : {std::pair(part.mirrorX, kRight), std::pair(part.mirrorZ, kForward)}) {
        // Copy 0 has a scale of 1 and copy 1 has -1 on the axis. Applied from the left, it mirrors
        // the position too, across the mesh's origin.
        multiply(wanted ? 2 : 1, [&, axis = axis](float copy) { return glm::scale(Mat4(1), 1.0f - 2 * copy * axis); });
    }
    return placements;
}

}  // namespace

void MeshPart::Describe(Schema<MeshPart>& schema) {
    schema.Field("shape", &MeshPart::shape);
    schema.Field("size", &MeshPart::size);
    schema.Field("taper", &MeshPart::taper);
    schema.Field("radius", &MeshPart::radius);
    schema.Field("sides", &MeshPart::sides);
    schema.Field("profile", &MeshPart::profile);
    schema.Field("offset", &MeshPart::offset);
    schema.Field("rotation", &MeshPart::rotation);
    schema.Field("from", &MeshPart::from);
    schema.Field("to", &MeshPart::to);
    schema.Field("color", &MeshPart::color);
    schema.Field("material", &MeshPart::material);
    schema.Field("repeat", &MeshPart::repeat);
    schema.Field("spacing", &MeshPart::spacing);
    schema.Field("mirrorX", &MeshPart::mirrorX);
    schema.Field("mirrorZ", &MeshPart::mirrorZ);
}

void Mesh::Describe(Schema<Mesh>& schema) {
    schema.Inherit<MeshPart>();
    schema.Field("parts", &Mesh::parts);
    schema.Operation("SetTint", &Mesh::SetTint);
    schema.Operation("SetMaterial", &Mesh::SetMaterial);
}

void Mesh::SetTint(Color tint) {
    color = tint;
    Changed();
}

void Mesh::SetMaterial(Ref<Material> newMaterial) {
    material = newMaterial;
    Changed();
}

void Mesh::SetShape(const Primitive& primitive) {
    static_cast<Primitive&>(*this) = primitive;
    Changed();
}

const std::vector<Mesh::Piece>& Mesh::Pieces() {
    // Empty means not built, so a mesh without shapes tries again at each call.
    if (pieces.empty()) {
        AddPieces(*this);
        for (const MeshPart& part : parts) {
            AddPieces(part);
        }
    }
    return pieces;
}

DrawBounds Mesh::Bounds() {
    DrawBounds bounds;
    for (const Piece& piece : Pieces()) {
        const Vec3 half = HalfExtents(piece.primitive);
        // The draw matrix is included, so the result is not in the mesh's own space.
        bounds.Include(DrawBounds{-half, half}.Transformed(Owner().DrawMatrix() * piece.matrix));
    }
    return bounds;
}

void Mesh::OnTransformChanged() {
    restless = true;
}

void Mesh::OnDisable() {
    Roster::OnDisable();
    Changed();
}

void Mesh::AddPieces(const MeshPart& part) {
    if (part.shape == Shape::None) {
        return;
    }
    Primitive primitive = part;
    const Mat4 single = part.to ? Span(part, primitive) : Compose(part.offset, part.rotation, Vec3(1));
    // The part's colour comes first. A part with its own material gets the default colour instead
    // of the mesh's tint.
    const Color paint = part.color.value_or(part.material ? Color() : Tint());
    restless = restless || paint.a < 1;
    for (const Mat4& matrix : Placements(part, single)) {
        pieces.push_back({primitive, matrix, paint, part.material ? part.material : material});
    }
}

void Mesh::Changed() {
    pieces.clear();
    restless = restless || merged;
}

bool Mesh::Settled() {
    // Pieces() has to run first, because building them can set `restless`.
    return !Pieces().empty() && !restless;
}

namespace {

const Registration<Mesh> registration;

}  // namespace

}  // namespace engine

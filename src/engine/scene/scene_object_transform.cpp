/*
 * Keeps an object's place relative to its parent and derives world and drawing matrices from it on
 * demand. Setters refuse non-finite values, note the state before the step, and mark the object
 * and all below it stale; the next WorldMatrix call rebuilds what is needed from the top down.
 * DrawMatrix then blends between the pose before the step and the current one.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// At the first write of a physics step, keeps the value that drawing interpolates from.
template <class Value>
void NoteWrite(const Value& current, Value& beforeStep, std::uint64_t& writtenInStep) {
    // A write outside a step leaves the mark at 0, which DrawMatrix takes as nothing to blend, so
    // the object jumps there.
    const std::uint64_t step = Time::InStep() ? Time::StepCount() : 0;
    if (std::exchange(writtenInStep, step) != step) {
        beforeStep = current;
    }
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position != local.position && Accepts(IsFinite(position), "position")) {
        NoteWrite(local.position, beforeStep.position, movedInStep);
        local.position = position;
        InvalidateWorld();
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // The sum of squares is finite only if all four parts are, so one test covers them. NaN
    // differs from any value and so gets as far as being refused.
    if (rotation != local.rotation && Accepts(std::isfinite(glm::dot(rotation, rotation)), "rotation")) {
        NoteWrite(local.rotation, beforeStep.rotation, turnedInStep);
        local.rotation = glm::normalize(rotation);
        InvalidateWorld();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale != local.scale && Accepts(IsFinite(scale), "scale")) {
        local.scale = scale;
        InvalidateWorld();
    }
}

bool SceneObject::Accepts(bool finite, std::string_view what) const {
    if (!finite) {
        Log::Error(fmt::format("A {} that is not finite is refused for {}", what, name), this);
    }
    return finite;
}

Quat SceneObject::Rotation() const {
    // Called for its side effect: it brings worldRotation up to date.
    WorldMatrix();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    // Undoing the world rotation leaves the scale on the diagonal. Under a parent scaled (2, 1,
    // 1), an unscaled child turned 90 degrees about z gives (1, 2, 1). Skew off the diagonal is
    // dropped.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
    return Parent() ? Vec3(unrotated[0].x, unrotated[1].y, unrotated[2].z) : local.scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    // Recurses to the top first, then undoes move, turn and scale at each level. With position 1
    // and scale 2 on x, a point at 5 becomes 2. An axis scaled to 0 yields 0 where a matrix would
    // have no inverse.
    const Vec3 inParent = Parent() ? parent->InverseTransformPoint(point) : point;
    Vec3 inside = glm::conjugate(local.rotation) * (inParent - local.position);
    for (int axis = 0; axis < 3; ++axis) {
        inside[axis] = local.scale[axis] == 0 ? 0 : inside[axis] / local.scale[axis];
    }
    return inside;
}

const Mat4& SceneObject::WorldMatrix() const {
    if (!worldValid) {
        const Mat4 own = Compose(local.position, local.rotation, local.scale);
        worldMatrix = parent ? parent->WorldMatrix() * own : own;
        // Reads the parent's field directly, which is valid only because the line above has just
        // refreshed the parent.
        worldRotation = parent ? parent->worldRotation * local.rotation : local.rotation;
        worldValid = true;
        ++transformVersion;
    }
    return worldMatrix;
}

std::uint32_t SceneObject::TransformVersion() const {
    WorldMatrix();
    return transformVersion;
}

void SceneObject::InvalidateWorld() {
    // Below an invalid object all is invalid already, and its watchers have been told.
    if (!std::exchange(worldValid, false)) {
        return;
    }
    for (const auto& child : children) {
        child->InvalidateWorld();
    }
    // Indexed, with the size read anew each time, because a callback may add components and move
    // the vector's storage.
    for (std::size_t index = 0; watched && index < components.size(); ++index) {
        if (components[index]->ActiveAndEnabled()) {
            components[index]->OnTransformChanged();
        }
    }
}

const Mat4& SceneObject::DrawMatrix() const {
    // The frame is part of the key because the blend changes between frames even when no transform
    // does.
    if (drawnVersion == TransformVersion() && drawnFrame == Time::Frame()) {
        return drawMatrix;
    }
    drawnVersion = transformVersion;
    drawnFrame = Time::Frame();
    const bool moved = movedInStep != 0 && movedInStep == Time::StepCount();
    const bool turned = turnedInStep != 0 && turnedInStep == Time::StepCount();
    // With no blending here or above, the world matrix is exact and is used as it is.
    if (!parent || (!moved && !turned && parent->DrawMatrix() == parent->worldMatrix)) {
        return drawMatrix = worldMatrix;
    }
    const float blend = Time::StepBlend();
    // Moving from 0 to 10 in the latest step draws at 2.5 when the blend is 0.25.
    const Vec3 position = moved ? Lerp(beforeStep.position, local.position, blend) : local.position;
    const Quat rotation = turned ? Lerp(beforeStep.rotation, local.rotation, blend) : local.rotation;
    return drawMatrix = parent->DrawMatrix() * Compose(position, rotation, local.scale);
}

void SceneObject::SkipInterpolation() {
    // Call this after the write that should jump; a later write in the same step sets its mark
    // again and blends from the new place.
    movedInStep = 0;
    turnedInStep = 0;
    drawnVersion = 0;
}

}  // namespace engine

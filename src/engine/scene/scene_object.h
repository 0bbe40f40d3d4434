#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/schema.h"

namespace engine {

class Component;

/// Whether a search looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// A named node of the scene with a transform, components and children. Templates are trees of these too, which stand
/// outside the scene and never become active.
class SceneObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    /// A new, active, empty object in the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    static void Describe(Schema<SceneObject>& schema);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const override;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);

    // Life

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables the components of the whole subtree at once, parents first.
    void SetActive(bool active);
    /// Destroys the subtree at the end of the frame. Until then nothing in it wakes, enables or starts any more.
    void Destroy();
    bool PendingDestruction() const;
    /// Makes this a root object that scene changes leave alone.
    void KeepAcrossScenes();

    // Hierarchy

    /// Empty for a root.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root();
    /// Makes it the last child of `newParent`, or a root.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// Follows a path of names, "Body/Head".
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name below it, depth first, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Transform. A value that is not finite is refused and logged.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// Exact unless a rotated object stands under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Directions are only rotated.
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

    const Mat4& WorldMatrix() const;
    /// Changes whenever the world transform has.
    std::uint32_t TransformVersion() const;
    /// Where to draw it in this frame: what the last physics step moved is shown part of the way there, so that motion
    /// is smooth at any frame rate. A write outside a step shows at once.
    const Mat4& DrawMatrix() const;
    Vec3 DrawPosition() const { return DrawMatrix()[3]; }
    /// Shows this step's move at once; for a jump across the level.
    void SkipInterpolation();

    // Components. T may be a base class or an interface; results come in authored order, parents first.

    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(static_cast<std::size_t>(index)); }

    /// On an active object the new component wakes and is enabled before this returns.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        TypeOf<T>().Adopt(*component);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        return First(Reach::Self, Inactive::Include, WantedType::Of<T>()).template As<T>();
    }
    /// Throws, naming this object, when there is none.
    template <class T>
    Ref<T> Require() const {
        return Required(WantedType::Of<T>()).template As<T>();
    }
    /// On this object or below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First(Reach::Down, inactive, WantedType::Of<T>()).template As<T>();
    }
    /// On this object or above it, active or not.
    template <class T>
    Ref<T> GetInParent() const {
        return First(Reach::Up, Inactive::Include, WantedType::Of<T>()).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Down, inactive);
    }

    /// Calls the operation of that name on every component that has it, and returns how many had. An operation with a
    /// parameter reads it from `argument`, or takes its default from a null.
    int Send(std::string_view operation, const Json& argument = {});

    // For code that builds a tree before anything in it may wake

    /// An object outside the scene.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    /// Appends a detached tree, whose components wake if that makes them active.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class SceneState;

    enum class Reach { Self, Down, Up };

    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    explicit SceneObject(std::string name);

    Ref<Object> First(Reach reach, Inactive inactive, const WantedType& wanted) const;
    Ref<Object> Required(const WantedType& wanted) const;
    void Collect(Reach reach, Inactive inactive, const WantedType& wanted, std::size_t most,
                 std::vector<Ref<Object>>& found) const;

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<Object>> found;
        Collect(reach, inactive, WantedType::Of<T>(), SIZE_MAX, found);
        std::vector<Ref<T>> typed;
        for (const Ref<Object>& object : found) {
            typed.push_back(object.As<T>());
        }
        return typed;
    }

    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    bool Accepts(bool finite, std::string_view what) const;
    void InvalidateWorld();

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isSceneRoot = false;  // The hidden parent of all root objects.
    bool kept = false;
    bool doomed = false;
    bool watched = false;  // A component wants OnTransformChanged.

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;

    Placement local;
    Placement beforeStep;
    std::uint64_t movedInStep = 0;  // 0: last moved outside a step.
    std::uint64_t turnedInStep = 0;

    mutable bool worldValid = false;
    mutable std::uint32_t transformVersion = 0;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable Mat4 drawMatrix{1};
    mutable std::uint64_t drawnFrame = 0;
    mutable std::uint32_t drawnVersion = 0;
};

}  // namespace engine

#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

class TypeInfo;

/// Tells whether one particular object still lives. It may be asked on any thread, and after the run has ended.
class Lifetime {
public:
    Lifetime() = default;

    bool Alive() const { return counter && counter->load(std::memory_order_relaxed) == generation; }
    /// Whether it ever named an object.
    bool Bound() const { return counter != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    std::atomic<std::uint32_t>* counter = nullptr;
    std::uint32_t generation = 0;
};

/// Base of all that a Ref can point at: scene objects, components and assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Lifetime Life() const { return life; }
    /// The most derived type, as its schema describes it.
    const TypeInfo& Type() const { return *typeInfo; }
    /// Where it stands, for messages: a path in the scene or in the content.
    virtual std::string Path() const = 0;

protected:
    /// Empties every reference to this object, ahead of its deletion.
    void EndLife();

private:
    friend class TypeInfo;

    Lifetime life;
    const TypeInfo* typeInfo = nullptr;
};

/// The name of a class without its namespaces.
std::string ClassName(const std::type_info& type);

namespace detail {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool destroyed);

}  // namespace detail

/// A weak reference. It is empty once its target is destroyed, and using an empty one throws.
/// T is an Object or an interface that the Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U* object)
        : target(object), life(object ? object->Life() : Lifetime()) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Pointer()), life(other.Life()) {}

    explicit operator bool() const { return life.Alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.Alive()) {
            detail::ThrowEmptyRef(typeid(T*), life.Bound());
        }
        return *target;
    }

    /// Null when empty. Not to be kept beyond the frame.
    T* Pointer() const { return life.Alive() ? target : nullptr; }
    Lifetime Life() const { return life; }

    /// The same target as another type; empty when it is not of that type.
    template <class U>
    Ref<U> As() const {
        Ref<U> other;
        other.target = dynamic_cast<U*>(Pointer());
        other.life = other.target ? life : Lifetime();
        return other;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Lifetime life;
};

}  // namespace engine

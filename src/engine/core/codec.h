#pragma once

// How each kind of field value is read from JSON. The kinds: bool, int, std::int64_t, float, double, std::string,
// enumerations (by name), Vec2, Vec3, Vec4, Quat (Euler angles), Color, Curve, Json, Ref, AuthoredEvent, records with a
// Describe, and std::vector, std::optional and std::map<std::string, ...> of those.
//
// To add a kind, specialise Codec with `static void Read(T&, const Json&, ReadContext&)`; add Write if it is ever
// turned into JSON, and Relink if it holds references.

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

/// What a reference must point at.
struct WantedType {
    const std::type_info* type;
    bool (*accepts)(Object& object);

    template <class T>
    static WantedType Of() {
        return {&typeid(T), [](Object& object) { return Is<T>(&object); }};
    }

private:
    template <class T>
    static bool Is(Object* object) {
        return dynamic_cast<T*>(object) != nullptr;
    }
};

/// The surroundings of a value that is being read. As it is, it serves data from outside; the loader extends it.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Whether an unknown member is an error.
    virtual bool Strict() const { return false; }
    /// The object that a reference names. Null only for a picture, sound or video that failed, which is logged.
    virtual Object* Resolve(const Json& reference, const WantedType& wanted);
};

/// While a template is copied: the copy of each of its objects.
class CopyMap {
public:
    /// Null for what lies outside the template.
    virtual Object* CopyOf(const Object* original) const = 0;

protected:
    ~CopyMap() = default;
};

template <class T>
struct Codec;

/// Points the references in a copied value at the copies of their targets.
template <class T>
void RelinkValue(T& value, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Relink(value, copies); }) {
        Codec<T>::Relink(value, copies);
    }
}

namespace detail {

[[noreturn]] void ThrowNotWritable(const std::type_info& type);
int ReadEnum(const Json& json, std::span<const std::string_view> names, const ReadContext& context);

template <class T>
Json WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        ThrowNotWritable(typeid(T));
    }
}

template <class T>
struct PlainCodec {
    static void Read(T& value, const Json& json, ReadContext& context);
    static Json Write(const T& value);
};

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

}  // namespace detail

/// A Codec with its type erased.
struct ValueType {
    const std::type_info* type;
    std::shared_ptr<void> (*create)();
    void (*read)(void* value, const Json& json, ReadContext& context);
    Json (*write)(const void* value);
    void (*assign)(void* value, const void* original);
    void (*relink)(void* value, const CopyMap& copies);
};

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType kType{
        &typeid(T),
        []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
        [](void* value, const Json& json, ReadContext& context) {
            Codec<T>::Read(*static_cast<T*>(value), json, context);
        },
        [](const void* value) { return detail::WriteValue(*static_cast<const T*>(value)); },
        [](void* value, const void* original) { *static_cast<T*>(value) = *static_cast<const T*>(original); },
        [](void* value, const CopyMap& copies) { RelinkValue(*static_cast<T*>(value), copies); },
    };
    return kType;
}

template <
    detail::OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Curve, Json> T>
struct Codec<T> : detail::PlainCodec<T> {};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Json& json, ReadContext& context) {
        value = static_cast<E>(detail::ReadEnum(json, detail::kEnumNames<E>, context));
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, ReadContext& context) {
        value = Ref<Object>(json.IsNull() ? nullptr : context.Resolve(json, WantedType::Of<T>())).template As<T>();
    }
    static void Relink(Ref<T>& value, const CopyMap& copies) {
        if (Object* copy = copies.CopyOf(dynamic_cast<const Object*>(value.Pointer()))) {
            value = Ref<Object>(copy).template As<T>();
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Json& json, ReadContext& context) {
        values.clear();
        for (const Json& item : json.AsArray()) {
            T value{};
            Codec<T>::Read(value, item, context);
            values.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& values) {
        Json::Array items;
        for (const T& value : values) {
            items.push_back(detail::WriteValue(value));
        }
        return items;
    }
    static void Relink(std::vector<T>& values, const CopyMap& copies) {
        for (auto&& value : values) {
            RelinkValue(value, copies);
        }
    }
};

template <>
inline void Codec<std::vector<bool>>::Relink(std::vector<bool>&, const CopyMap&) {}

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& values, const Json& json, ReadContext& context) {
        values.clear();
        for (const auto& [name, member] : json.AsObject()) {
            Codec<T>::Read(values[name], member, context);
        }
    }
    static Json Write(const Map& values) {
        Json::Members members;
        for (const auto& [name, value] : values) {
            members.emplace_back(name, detail::WriteValue(value));
        }
        return members;
    }
    static void Relink(Map& values, const CopyMap& copies) {
        for (auto& [name, value] : values) {
            RelinkValue(value, copies);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        value.reset();
        if (!json.IsNull()) {
            Codec<T>::Read(value.emplace(), json, context);
        }
    }
    static Json Write(const std::optional<T>& value) { return value ? detail::WriteValue(*value) : Json(); }
    static void Relink(std::optional<T>& value, const CopyMap& copies) {
        if (value) {
            RelinkValue(*value, copies);
        }
    }
};

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine

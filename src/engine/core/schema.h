#pragma once

// A type declares its authored fields, and the operations that content may call, once:
//
//     void Door::Describe(Schema<Door>& schema) {
//         schema.Inherit<Obstacle>();
//         schema.Field("speed", &Door::speed);
//         schema.Operation("Open", &Door::Open);
//     }
//     const Registration<Door, Gate> registration;
//
// That declaration serves loading, copying, event binding, animation events and the mapping of plain records to JSON.
// A type that adds nothing needs no Describe.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/type_info.h"

namespace engine {

template <class T>
class Schema;

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class Owner>
Owner* DescribingClass(void (*describe)(Schema<Owner>&));

template <class T>
concept Described = requires {
    DescribingClass(&T::Describe);
};

template <class T, class Base>
void* Upcast(void* instance) {
    return static_cast<Base*>(static_cast<T*>(instance));
}

template <class Method>
struct ParameterOf {
    using Type = void;
};
template <class Result, class Owner, class Parameter>
struct ParameterOf<Result (Owner::*)(Parameter)> {
    using Type = std::remove_cvref_t<Parameter>;
};
template <class Result, class Owner, class Parameter>
struct ParameterOf<Result (Owner::*)(Parameter) const> {
    using Type = std::remove_cvref_t<Parameter>;
};

/// Lets a family of types (components) record more about each member than its schema says.
template <class T>
constexpr unsigned TraitsOf() {
    if constexpr (requires { T::template TypeTraits<T>(); }) {
        return T::template TypeTraits<T>();
    } else {
        return 0;
    }
}

}  // namespace detail

template <class T>
class Schema {
public:
    /// Takes over the fields and operations of a base class. Those of Component need not be asked for.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        type.AddBase(TypeOf<Base>(), &detail::Upcast<T, Base>);
    }

    /// The member's initial value is the field's default. codec.h lists the kinds of value.
    template <class Value, class Owner>
    void Field(std::string_view name, Value Owner::*member) {
        const auto find = [](void* instance, const MemberPointer& pointer) -> void* {
            return &(static_cast<T*>(instance)->*pointer.As<Value Owner::*>());
        };
        type.AddField({std::string(name), &ValueTypeOf<Value>(), MemberPointer(member), find});
    }

    /// A member function of at most one parameter that authored events and animation events may call.
    template <class Method>
    void Operation(std::string_view name, Method method) {
        using Parameter = typename detail::ParameterOf<Method>::Type;
        const auto call = [](void* instance, const MemberPointer& pointer, [[maybe_unused]] const void* argument) {
            if constexpr (std::is_void_v<Parameter>) {
                (static_cast<T*>(instance)->*pointer.As<Method>())();
            } else {
                (static_cast<T*>(instance)->*pointer.As<Method>())(*static_cast<const Parameter*>(argument));
            }
        };
        OperationInfo operation{std::string(name), nullptr, MemberPointer(method), call};
        if constexpr (!std::is_void_v<Parameter>) {
            operation.parameter = &ValueTypeOf<Parameter>();
        }
        type.AddOperation(std::move(operation));
    }

    /// Makes an asset type the importer of files with this extension, such as ".svg". See DataAsset::Import.
    void Imports(std::string_view extension) { type.AddExtension(extension); }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit Schema(TypeInfo& type) : type(type) {}

    static TypeInfo Build() {
        TypeInfo type(typeid(T), detail::TraitsOf<T>());
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            type.SetFactory([]() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
        }
        Schema schema(type);
        if constexpr (detail::Described<T>) {
            using Describer = std::remove_pointer_t<decltype(detail::DescribingClass(&T::Describe))>;
            if constexpr (std::is_same_v<Describer, T>) {
                T::Describe(schema);
            } else {
                schema.Inherit<Describer>();
            }
        }
        if constexpr (requires { typename T::SchemaRoot; }) {
            if constexpr (!std::is_same_v<typename T::SchemaRoot, T>) {
                schema.Inherit<typename T::SchemaRoot>();
            }
        }
        return type;
    }

    TypeInfo& type;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Schema<T>::Build();
    return type;
}

/// Makes types known to content by their class names. One stands at the end of each source file that defines some.
template <class... Types>
struct Registration {
    Registration() { (TypeInfo::Register(typeid(Types), &TypeOf<Types>), ...); }
};

/// A plain record with a Describe is a JSON object.
template <class T>
requires(detail::Described<T> && !std::is_base_of_v<Object, T>) struct Codec<T> {
    static void Read(T& record, const Json& json, ReadContext& context) { TypeOf<T>().Read(&record, json, context); }
    static Json Write(const T& record) { return TypeOf<T>().Write(&record); }
    static void Relink(T& record, const CopyMap& copies) { TypeOf<T>().Relink(&record, copies); }
};

/// Records and lists of them as JSON, members in the order of their declaration.
template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Reads data from outside the game: members that T lacks and nulls are passed over, and missing ones keep their
/// defaults. A member of the wrong kind throws a DataError.
template <class T>
T FromJson(const Json& json) {
    ReadContext context;
    T value{};
    Codec<T>::Read(value, json, context);
    return value;
}

}  // namespace engine

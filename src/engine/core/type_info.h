#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/codec.h"

namespace engine {

/// Holds any pointer to a member, data or function.
class MemberPointer {
public:
    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

/// The conversions that lead from an instance to the base class that declared a member.
using Upcasts = std::vector<void* (*)(void*)>;

struct FieldInfo {
    std::string name;
    const ValueType* type;
    MemberPointer member;
    void* (*find)(void* declarer, const MemberPointer& member);
    Upcasts upcasts = {};

    /// The field's address in an instance of the type that listed it.
    void* In(void* instance) const;
};

struct OperationInfo {
    std::string name;
    const ValueType* parameter;  ///< Null when it takes none.
    MemberPointer method;
    void (*call)(void* declarer, const MemberPointer& method, const void* argument);
    Upcasts upcasts = {};

    /// `target` is of the type that listed the operation; `argument` points at a value of the parameter's type.
    void Call(Object& target, const void* argument) const;
};

/// What a Schema declared about a type. An `instance` is the address of a complete object of exactly that type.
class TypeInfo {
public:
    TypeInfo(const std::type_info& type, unsigned traits) : name(ClassName(type)), traits(traits) {}

    static void Register(const std::type_info& type, const TypeInfo& (*describe)());
    /// Null when no registered type has that name.
    static const TypeInfo* Named(std::string_view name);
    /// All registered types, by name.
    static std::vector<const TypeInfo*> All();
    static void* InstanceOf(Object& object) { return dynamic_cast<void*>(&object); }

    const std::string& Name() const { return name; }
    unsigned Traits() const { return traits; }
    const std::vector<std::string>& Extensions() const { return extensions; }
    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;

    /// Null for an abstract type.
    std::unique_ptr<Object> Create() const;
    /// Tells an object that was not made by Create of its type.
    void Adopt(Object& object) const { object.typeInfo = this; }

    /// Sets the fields that `json` names.
    void Read(void* instance, const Json& json, ReadContext& context) const;
    Json Write(const void* instance) const;
    /// Copies every declared field; what is not declared keeps its initial value.
    void Copy(void* instance, const void* original, const CopyMap& copies) const;
    void Relink(void* instance, const CopyMap& copies) const;

private:
    template <class>
    friend class Schema;

    void SetFactory(std::unique_ptr<Object> (*make)()) { factory = make; }
    void AddBase(const TypeInfo& base, void* (*upcast)(void*));
    void AddField(FieldInfo field);
    void AddOperation(OperationInfo operation);
    void AddExtension(std::string_view extension);

    std::string name;
    unsigned traits;
    std::unique_ptr<Object> (*factory)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::string> extensions;
};

}  // namespace engine

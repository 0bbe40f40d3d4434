/*
 * Keeps the table of types that content can name, and reads, writes, copies and calls members of
 * instances through the descriptions that Schema builds. The table stores only a function for each
 * type; looking a type up runs it. Reading, writing and copying work from one list of fields: each
 * entry finds its member's address in the instance, and its ValueType handles the value there.
 * Inherited members are copied into the list of the derived type, so a lookup never has to search
 * base classes.
 */
#include "engine/core/type_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

using Describer = const TypeInfo& (*)();

// Types are described at first use, so that registering hundreds costs a launch nothing.
std::map<std::string, Describer, std::less<>>& Registry() {
    // Registrations are static objects in many source files, whose order of construction is not
    // fixed. A map made at the first call exists whichever of them runs first.
    static std::map<std::string, Describer, std::less<>> registry;
    return registry;
}

void* Apply(const Upcasts& upcasts, void* instance) {
    for (const auto upcast : upcasts) {
        instance = upcast(instance);
    }
    return instance;
}

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

// The derived type's own step goes in front, because an address must reach the base before the
// base's steps apply. A field that A declares has the path [B to A] in B, and [C to B, B to A] in
// C. A name already present is skipped, so of two bases with the same member the first inherited
// wins.
template <class Member>
void InheritMembers(std::vector<Member>& members, const std::vector<Member>& inherited, void* (*upcast)(void*)) {
    for (Member member : inherited) {
        if (!FindNamed(members, member.name)) {
            member.upcasts.insert(member.upcasts.begin(), upcast);
            members.push_back(std::move(member));
        }
    }
}

// Drops an inherited member of the same name, so a type's own declaration wins whether it comes
// before or after Inherit, and names stay unique.
template <class Member>
void Declare(std::vector<Member>& members, Member member) {
    std::erase_if(members, [&](const Member& inherited) { return inherited.name == member.name; });
    members.push_back(std::move(member));
}

std::string ListOf(const std::vector<FieldInfo>& fields) {
    std::string list;
    for (const FieldInfo& field : fields) {
        list += (list.empty() ? "" : ", ") + field.name;
    }
    return list.empty() ? "none" : list;
}

}  // namespace

void* FieldInfo::In(void* instance) const {
    return find(Apply(upcasts, instance), member);
}

// The upcasts start from the complete object, whose address can differ from that of its Object
// part; hence InstanceOf.
void OperationInfo::Call(Object& target, const void* argument) const {
    call(Apply(upcasts, TypeInfo::InstanceOf(target)), method, argument);
}

void TypeInfo::Register(const std::type_info& type, Describer describe) {
    const auto [entry, added] = Registry().try_emplace(ClassName(type), describe);
    // Registering one type twice is harmless, as both entries bring the same function.
    if (!added && entry->second != describe) {
        throw std::logic_error(fmt::format("Two registered types are named {}", entry->first));
    }
}

const TypeInfo* TypeInfo::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, describe] : Registry()) {
        types.push_back(&describe());
    }
    return types;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    return FindNamed(fields, field);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    return FindNamed(operations, operation);
}

std::unique_ptr<Object> TypeInfo::Create() const {
    std::unique_ptr<Object> object = factory ? factory() : nullptr;
    if (object) {
        Adopt(*object);
    }
    return object;
}

// Fields that the JSON leaves out are not touched. A strict context refuses unknown keys and
// passes nulls on to the field's reader; otherwise both are skipped.
void TypeInfo::Read(void* instance, const Json& json, ReadContext& context) const {
    for (const auto& [key, value] : json.AsObject()) {
        const FieldInfo* field = FindField(key);
        if (!field && context.Strict()) {
            value.Fail(fmt::format("{} has no field \"{}\" (its fields: {})", name, key, ListOf(fields)));
        }
        if (field && (context.Strict() || !value.IsNull())) {
            try {
                field->type->read(field->In(instance), value, context);
            } catch (const DataError& error) {
                // Each enclosing record adds its own place as the error passes outward, so the
                // innermost field is named first.
                throw DataError(fmt::format("{}, in {}.{}", error.what(), name, key));
            }
        }
    }
}

Json TypeInfo::Write(const void* instance) const {
    Json::Members members;
    for (const FieldInfo& field : fields) {
        members.emplace_back(field.name, field.type->write(field.In(const_cast<void*>(instance))));
    }
    return members;
}

void TypeInfo::Copy(void* instance, const void* original, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.type->assign(field.In(instance), field.In(const_cast<void*>(original)));
    }
    // Relinking comes last, since assigning a field afterwards would overwrite the relinked value.
    Relink(instance, copies);
}

void TypeInfo::Relink(void* instance, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.type->relink(field.In(instance), copies);
    }
}

// Copies the base's lists as they stand. Its extensions, traits and factory are not inherited.
void TypeInfo::AddBase(const TypeInfo& base, void* (*upcast)(void*)) {
    InheritMembers(fields, base.fields, upcast);
    InheritMembers(operations, base.operations, upcast);
}

void TypeInfo::AddField(FieldInfo field) {
    Declare(fields, std::move(field));
}

void TypeInfo::AddOperation(OperationInfo operation) {
    Declare(operations, std::move(operation));
}

void TypeInfo::AddExtension(std::string_view extension) {
    extensions.emplace_back(extension);
}

}  // namespace engine

/*
 * Turns the calls that content binds to an event into resolved targets, operations and values,
 * then runs them in order when the event is raised. Names, targets and the need for a value are
 * checked while reading, so raising looks nothing up. Values sit behind type-erased shared
 * pointers, so a copied list shares them with its original until Relink gives it its own.
 */
#include "engine/scene/authored_event.h"

#include <fmt/format.h>

#include "engine/scene/component.h"

namespace engine::detail {
namespace {

/// On a scene object, an operation that it lacks itself belongs to the one component that has it.
Object& Receiver(Object& target, const Json& name) {
    // The target's own operation wins, even if one of its components has the same name.
    if (target.Type().FindOperation(name.AsString())) {
        return target;
    }
    std::vector<Ref<Component>> candidates;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        candidates = object->GetAll<Component>();
    }
    // A target that is not a scene object has no candidates, so it ends in the failure below.
    std::erase_if(candidates, [&](const auto& component) { return !component->Type().FindOperation(name.AsString()); });
    if (candidates.empty()) {
        name.Fail(fmt::format("{} has no operation \"{}\"", target.Path(), name.AsString()));
    }
    if (candidates.size() > 1) {
        name.Fail(fmt::format("several components of {} have \"{}\": add \":Type\" to the target", target.Path(),
                              name.AsString()));
    }
    return *candidates.front();
}

}  // namespace

void AuthoredCalls::Read(const Json& json, const std::type_info* argumentType, ReadContext& context) {
    calls.clear();
    for (const Json& call : json.IsObject() ? Json::Array{json} : json.AsArray()) {
        calls.push_back(ReadCall(call, argumentType, context));
    }
}

AuthoredCalls::Call AuthoredCalls::ReadCall(const Json& json, const std::type_info* argumentType,
                                            ReadContext& context) {
    for (const auto& [key, member] : json.AsObject()) {
        if (key != "target" && key != "call" && key != "value") {
            member.Fail(fmt::format("a call has \"target\", \"call\" and \"value\", but no \"{}\"", key));
        }
    }
    const Json& name = json.At("call");
    // Without a "target", a "." is resolved instead, given the call's place in the content.
    Json self(".");
    self.SetPlace(json.Place());
    const Json* target = json.Find("target");
    Object* named = context.Resolve(target ? *target : self, WantedType::Of<Object>());
    if (!named) {
        json.Fail("the target of this call is missing");
    }

    Call call;
    call.target = Receiver(*named, name);
    call.operation = call.target->Type().FindOperation(name.AsString());
    const ValueType* parameter = call.operation->parameter;
    if (const Json* value = json.Find("value")) {
        if (!parameter) {
            value->Fail(fmt::format("\"{}\" takes no value", name.AsString()));
        }
        call.value = parameter->create();
        parameter->read(call.value.get(), *value, context);
    } else if (parameter && !(argumentType && *argumentType == *parameter->type)) {
        // Types have to match exactly: an event that carries an int does not feed a float
        // parameter, so such a call needs its own value.
        name.Fail(fmt::format("\"{}\" needs a \"value\"", name.AsString()));
    }
    return call;
}

void AuthoredCalls::Relink(const CopyMap& copies) {
    for (Call& call : calls) {
        RelinkValue(call.target, copies);
        if (call.value) {
            const ValueType& type = *call.operation->parameter;
            // A copied call still points at the original's value. Giving it one of its own first
            // keeps the relinking from changing references inside the original.
            const std::shared_ptr<void> shared = std::exchange(call.value, type.create());
            type.assign(call.value.get(), shared.get());
            type.relink(call.value.get(), copies);
        }
    }
}

void AuthoredCalls::Raise(const void* argument) const {
    for (const Call& call : calls) {
        if (call.target) {
            call.operation->Call(*call.target, call.value ? call.value.get() : argument);
        }
    }
}

}  // namespace engine::detail

#pragma once

#include <span>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/schema.h"

namespace engine {
namespace detail {

/// The calls that content bound to one event.
class AuthoredCalls {
public:
    /// `argumentType` is that of the event's only argument, or null.
    void Read(const Json& json, const std::type_info* argumentType, ReadContext& context);
    void Relink(const CopyMap& copies);
    void Raise(const void* argument) const;

private:
    struct Call {
        Ref<Object> target;
        const OperationInfo* operation = nullptr;
        std::shared_ptr<void> value;  // Null: the event's argument is passed on.
    };

    static Call ReadCall(const Json& json, const std::type_info* argumentType, ReadContext& context);

    std::vector<Call> calls;
};

}  // namespace detail

/// An event of at most one argument that is also a field. Content binds calls to it, which run before the listeners
/// that code added:
///
///     "onOpen": [{"target": "#Lamp", "call": "SetActive", "value": true}, {"target": "#Bell", "call": "Play"}]
template <class... Args>
class AuthoredEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void operator()(const Args&... args) const {
        const void* argument = nullptr;
        ((argument = &args), ...);
        calls.Raise(argument);
        Event<Args...>::operator()(args...);
    }

private:
    friend struct Codec<AuthoredEvent>;

    detail::AuthoredCalls calls;
};

template <class... Args>
struct Codec<AuthoredEvent<Args...>> {
    static void Read(AuthoredEvent<Args...>& event, const Json& json, ReadContext& context) {
        const std::type_info* argumentType = nullptr;
        ((argumentType = &typeid(Args)), ...);
        event.calls.Read(json, argumentType, context);
    }
    static void Relink(AuthoredEvent<Args...>& event, const CopyMap& copies) { event.calls.Relink(copies); }
};

}  // namespace engine

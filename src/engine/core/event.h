#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run.h"

namespace engine {
namespace detail {

/// What all events have in common, whatever their arguments. It may be used from several threads.
class ListenerList {
public:
    using Call = std::function<void(const void* arguments)>;

    /// What makes two subscriptions equal: the object and the bytes of the function's address.
    struct Identity {
        const void* object = nullptr;
        std::string function;
        bool operator==(const Identity&) const = default;
    };

    std::uint64_t Add(Lifetime owner, Identity identity, Call call);
    void Remove(const Identity& identity);
    void Remove(std::uint64_t id);
    void Clear();
    std::size_t Count() const;
    void Raise(const void* arguments);

private:
    struct Listener {
        std::uint64_t id;
        Lifetime owner;
        Identity identity;
        Call call;

        bool Orphaned() const { return owner.Bound() && !owner.Alive(); }
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    void RemoveLast(const std::function<bool(const Listener&)>& matches);
    Listeners Living() const;
    std::shared_ptr<const Listeners> Snapshot() const;

    std::shared_ptr<const Listeners> listeners;  // Replaced, never changed, so a raise can hold on to it.
    std::uint64_t lastId = 0;
};

template <class Function>
ListenerList::Identity IdentityOf(const void* object, Function function) {
    return {object, std::string(reinterpret_cast<const char*>(&function), sizeof function)};
}

}  // namespace detail

/// Names one listener of one event. Dropping it leaves the listener in place.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerList> list, std::uint64_t id) : list(std::move(list)), id(id) {}

    /// Removes the listener; harmless when it or its event is gone.
    void Cancel();

private:
    std::weak_ptr<detail::ListenerList> list;
    std::uint64_t id = 0;
};

/// A list of listeners, called in the order they were added. Duplicates are kept, Remove takes the last equal one,
/// and a raise calls the list as it stood when the raise began. A listener whose object is destroyed is never called.
/// A listener takes the event's arguments or none.
///
///     onChange.Add(this, &CounterView::Refresh);
///     onChange.Add(this, [this](int delta) { ... });
///     onChange(5);
template <class... Args>
class Event {
public:
    Event() = default;
    /// A copy starts without listeners: they listen to one event, not to its value.
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) { return *this; }
    Event& operator=(Event&&) noexcept = default;

    /// Adds a member function of `object`, or any callable that must not outlive `object`.
    template <class T, class Function>
    Subscription Add(T* object, Function function) {
        Lifetime owner;
        if constexpr (std::is_base_of_v<Object, T>) {
            owner = object->Life();
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return Insert(owner, detail::IdentityOf(object, function), [object, function](const Args&... args) {
                if constexpr (std::is_invocable_v<Function, T*, const Args&...>) {
                    (object->*function)(args...);
                } else {
                    (object->*function)();
                }
            });
        } else {
            return Insert(owner, {}, std::move(function));
        }
    }

    /// Adds a callable that belongs to no object.
    template <class Function>
    Subscription Add(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            return Insert({}, detail::IdentityOf(nullptr, function), function);
        } else {
            return Insert({}, {}, std::move(function));
        }
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(T* object, Method method) { List().Remove(detail::IdentityOf(object, method)); }

    template <class Function>
    void Remove(Function* function) {
        List().Remove(detail::IdentityOf(nullptr, function));
    }

    void Clear() { List().Clear(); }
    std::size_t ListenerCount() const { return list ? list->Count() : 0; }

    /// Raises the event. An exception from a listener ends the raise and reaches the raiser.
    void operator()(const Args&... args) const {
        if (list) {
            const Arguments arguments(args...);
            list->Raise(&arguments);
        }
    }

private:
    using Arguments = std::tuple<const Args&...>;

    detail::ListenerList& List() {
        if (!list) {
            list = std::make_shared<detail::ListenerList>();
        }
        return *list;
    }

    template <class Function>
    Subscription Insert(Lifetime owner, detail::ListenerList::Identity identity, Function function) {
        auto call = [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                std::apply(function, *static_cast<const Arguments*>(arguments));
            } else {
                function();
            }
        };
        const std::uint64_t id = List().Add(owner, std::move(identity), std::move(call));
        return {list, id};
    }

    std::shared_ptr<detail::ListenerList> list;
};

/// An Event as a static member. Its listeners belong to the run, and it may be raised on any thread.
///
///     static inline StaticEvent<bool> onEndGame;
template <class... Args>
class StaticEvent {
public:
    template <class... Listener>
    Subscription Add(Listener... listener) const {
        return event->Add(std::move(listener)...);
    }

    template <class... Listener>
    void Remove(Listener... listener) const {
        event->Remove(listener...);
    }

    void Clear() const { event->Clear(); }
    std::size_t ListenerCount() const { return event->ListenerCount(); }
    void operator()(const Args&... args) const { (*event)(args...); }

private:
    /// Makes its list at once, so that no thread meets another one making it.
    struct Shared : Event<Args...> {
        Shared() { this->Clear(); }
    };

    RunLocal<Shared> event;
};

}  // namespace engine

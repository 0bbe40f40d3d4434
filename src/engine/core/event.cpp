/*
 * Keeps the listeners of an event in a shared list that is replaced as a whole on each change.
 * Adding and removing copy the living listeners, alter the copy and swap it in under the lock. A
 * raise takes the current list and calls it without the lock, so listeners may add, remove or
 * raise in turn.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// Held only while a list is swapped or copied, never while a listener runs, so one serves all events.
std::recursive_mutex listMutex;

}  // namespace

namespace detail {

std::uint64_t ListenerList::Add(Lifetime owner, Identity identity, Call call) {
    // Held from the copy to the swap, or two threads adding at once could lose a listener. Living
    // locks again through Snapshot, hence the recursive mutex.
    const std::scoped_lock lock(listMutex);
    Listeners next = Living();
    next.push_back(std::make_shared<Listener>(Listener{++lastId, owner, std::move(identity), std::move(call)}));
    listeners = std::make_shared<Listeners>(std::move(next));
    return lastId;
}

void ListenerList::Remove(const Identity& identity) {
    RemoveLast([&](const Listener& listener) { return listener.identity == identity; });
}

void ListenerList::Remove(std::uint64_t id) {
    RemoveLast([&](const Listener& listener) { return listener.id == id; });
}

void ListenerList::Clear() {
    const std::scoped_lock lock(listMutex);
    listeners.reset();
}

std::size_t ListenerList::Count() const {
    return Living().size();
}

void ListenerList::Raise(const void* arguments) {
    // A listener may delete this list; only the snapshot is touched from here on.
    if (const auto snapshot = Snapshot()) {
        for (const auto& listener : *snapshot) {
            // Asked just before each call, as an earlier listener of the same raise may have
            // destroyed this owner.
            if (!listener->Orphaned()) {
                listener->call(arguments);
            }
        }
    }
}

void ListenerList::RemoveLast(const std::function<bool(const Listener&)>& matches) {
    const std::scoped_lock lock(listMutex);
    Listeners next = Living();
    const auto last =
        std::find_if(next.rbegin(), next.rend(), [&](const auto& listener) { return matches(*listener); });
    if (last != next.rend()) {
        // The base of a reverse iterator lies one past its element, so it is advanced first.
        // Removing A from A, B, A erases index 2.
        next.erase(std::next(last).base());
    }
    listeners = std::make_shared<Listeners>(std::move(next));
}

ListenerList::Listeners ListenerList::Living() const {
    const auto snapshot = Snapshot();
    Listeners living = snapshot ? *snapshot : Listeners();
    // Orphans are dropped from the stored list only when an addition or removal stores this copy.
    std::erase_if(living, [](const auto& listener) { return listener->Orphaned(); });
    return living;
}

std::shared_ptr<const ListenerList::Listeners> ListenerList::Snapshot() const {
    const std::scoped_lock lock(listMutex);
    return listeners;
}

}  // namespace detail

void Subscription::Cancel() {
    if (const auto listeners = list.lock()) {
        listeners->Remove(id);
    }
    list.reset();
}

}  // namespace engine

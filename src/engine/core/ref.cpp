/*
 * Lets a reference find out that its target is gone without touching the target. Each object
 * borrows a counter from a pool and remembers its number; ending the life raises the counter, so
 * every Lifetime with the old number is dead, and returns it for the next object to start from the
 * raised number.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// Generation counters. They outlive every run, so that a stale reference can always be asked.
struct Counters {
    // A deque, because growing it at the end leaves the counters where Lifetimes point.
    std::deque<std::atomic<std::uint32_t>> all;
    std::vector<std::atomic<std::uint32_t>*> unused;
};

Counters& TheCounters() {
    static Counters counters;
    return counters;
}

}  // namespace

Object::Object() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        counters.unused.push_back(&counters.all.emplace_back(0));
    }
    life.counter = counters.unused.back();
    life.generation = life.counter->load();
    counters.unused.pop_back();
}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    // A class may end its life before the destructor does; a second return would give two objects
    // one counter.
    if (life.Alive()) {
        life.counter->fetch_add(1);
        TheCounters().unused.push_back(life.counter);
    }
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searches only before the template arguments: `a::Box<b::C>` gives `Box<b::C>`.
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType, bool destroyed) {
    std::string name = ClassName(pointerType);
    // Drops the `*` of the pointer type.
    name.pop_back();
    throw std::runtime_error(
        fmt::format("A reference to {} is used, but {}", name, destroyed ? "its target is destroyed" : "it is empty"));
}

}  // namespace engine

/*
 * Keeps a registry of Android classes by name for the current run and dispatches calls on them. A
 * class is added, given its methods, and later found by name; a call then picks the method by name
 * and number of arguments.
 */
#include "engine/platform/android.h"

#include <fmt/format.h>

#include "engine/core/run.h"

namespace engine {
namespace {

struct Registry {
    // The transparent comparison allows a lookup by string_view without building a string.
    std::map<std::string, AndroidHandle, std::less<>> classes;
    AndroidHandle activity = std::make_shared<AndroidObject>("android.app.Activity");
};

}  // namespace

AndroidValue AndroidObject::Invoke(std::string_view method, const std::vector<AndroidValue>& arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end()) {
        throw AndroidError(fmt::format("{} has no method {}", className, method));
    }
    // Matching the count here lets the stored wrapper index its arguments without checking; it
    // checks only their kinds.
    const auto overload = found->second.find(arguments.size());
    if (overload == found->second.end()) {
        throw AndroidError(fmt::format("{}.{}: wrong number of arguments", className, method));
    }
    return overload->second(arguments);
}

AndroidHandle AndroidClasses::Add(const std::string& className) {
    // Handles to a replaced class keep the old object alive, with its old methods.
    return Service<Registry>().classes[className] = std::make_shared<AndroidObject>(className);
}

AndroidHandle AndroidClasses::Find(std::string_view className) {
    const auto& classes = Service<Registry>().classes;
    const auto found = classes.find(className);
    if (found == classes.end()) {
        throw AndroidError(fmt::format("The Android class {} is missing", className));
    }
    return found->second;
}

AndroidHandle AndroidClasses::CurrentActivity() {
    return Service<Registry>().activity;
}

}  // namespace engine

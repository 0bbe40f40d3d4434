#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A class or method is missing on the Android side, or a call's arguments or result are of the wrong kind.
class AndroidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidObject;
using AndroidHandle = std::shared_ptr<AndroidObject>;

/// Text to text, in the order added. It crosses the bridge as a hash map of strings.
using TextMap = std::vector<std::pair<std::string, std::string>>;

/// What crosses the bridge as an argument or a result.
using AndroidValue = std::variant<std::monostate, bool, int, float, std::string, TextMap, AndroidHandle>;

/// Methods that are found by name and checked when called. It serves as a class (whose methods are the static ones),
/// as an object, and as a proxy that implements a callback interface. A call runs on the caller's thread.
///
///     auto proxy = std::make_shared<AndroidObject>("com.example.Handler");
///     proxy->Define("onMessage", [](const std::string& name, const std::string& data) { ... });
///     AndroidClasses::Find("com.example.Plugin")->Call("setHandler", {proxy});
class AndroidObject {
public:
    /// Takes the name of the class, or of the interface that a proxy implements.
    explicit AndroidObject(std::string name) : className(std::move(name)) {}

    const std::string& ClassName() const { return className; }

    /// Adds a method, or replaces the one of that name and number of parameters. These and the result are alternatives
    /// of AndroidValue; the result may be void.
    template <typename Function>
    void Define(const std::string& method, Function function) {
        DefineChecked(method, std::function(std::move(function)));
    }

    /// Throws AndroidError, or whatever the method throws.
    template <typename Result = void>
    Result Call(std::string_view method, const std::vector<AndroidValue>& arguments = {}) const {
        [[maybe_unused]] const AndroidValue result = Invoke(method, arguments);
        if constexpr (!std::is_void_v<Result>) {
            return As<Result>(result, className + "." + std::string(method));
        }
    }

private:
    using Method = std::function<AndroidValue(const std::vector<AndroidValue>&)>;

    template <typename Kind>
    static const Kind& As(const AndroidValue& value, const std::string& method) {
        if (!std::holds_alternative<Kind>(value)) {
            throw AndroidError(method + ": a value is of the wrong kind");
        }
        return std::get<Kind>(value);
    }

    template <typename Result, typename... Parameters>
    void DefineChecked(const std::string& name, std::function<Result(Parameters...)> function) {
        Method& overload = methods[name][sizeof...(Parameters)];
        overload = [method = className + "." + name,
                    function = std::move(function)](const std::vector<AndroidValue>& given) {
            return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>)->AndroidValue {
                if constexpr (std::is_void_v<Result>) {
                    function(As<std::decay_t<Parameters>>(given[kIndex], method)...);
                    return {};
                } else {
                    return function(As<std::decay_t<Parameters>>(given[kIndex], method)...);
                }
            }
            (std::index_sequence_for<Parameters...>());
        };
    }

    AndroidValue Invoke(std::string_view method, const std::vector<AndroidValue>& arguments) const;

    std::string className;
    /// By name, then by number of parameters.
    std::map<std::string, std::map<std::size_t, Method>, std::less<>> methods;
};

/// The Android-side classes of this run. On a desktop the stand-ins fill it.
class AndroidClasses {
public:
    /// Adds an empty class, replacing one of the same name, and gives it for its methods to be defined.
    static AndroidHandle Add(const std::string& className);
    /// Throws AndroidError when there is no such class.
    static AndroidHandle Find(std::string_view className);
    /// The activity that the engine's player runs in.
    static AndroidHandle CurrentActivity();
};

}  // namespace engine

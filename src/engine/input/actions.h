#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"
#include "engine/input/controls.h"

namespace engine {

class InputActionAsset;

enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };

enum class ActionType {
    Button,      ///< Started and performed when pressed, cancelled when released.
    Value,       ///< Started on leaving rest, performed at each change, cancelled on returning.
    PassThrough  ///< Performed at every update while off rest, and once on returning.
};

/// What an action tells its listeners.
struct ActionContext {
    ActionPhase phase;
    Vec2 value;
};

/// One source of an action's value: a path, or {"composite": "2DVector", "up": path, "down", "left", "right"}.
class InputBinding {
public:
    explicit InputBinding(const Json& json);

    Vec2 Read() const;
    /// One path, or those for up, down, left and right.
    const std::vector<std::string>& Paths() const { return paths; }

private:
    void AddSource(const Json& path);
    Vec2 ReadSource(std::size_t index) const;

    std::vector<std::string> paths;
    std::vector<std::variant<Key, Control>> sources;
};

/// Something the player can do, such as "Jump". It follows the strongest of its bindings while it is enabled.
class InputAction {
public:
    explicit InputAction(const Json& json);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }
    bool Enabled() const { return enabled; }
    /// A control that is already held is reported at the next update.
    void Enable();
    /// Cancels the action if it is under way.
    void Disable();

    Event<ActionContext> started;
    Event<ActionContext> performed;
    Event<ActionContext> canceled;

private:
    friend class InputActionAsset;

    void Update();
    Vec2 Read() const;

    std::string name;
    ActionType type;
    std::vector<InputBinding> bindings;
    const InputActionAsset* asset = nullptr;
    bool enabled = false;
    Vec2 value{0};
    Subscription updates;
};

/// A named group of actions.
class InputActionMap {
public:
    explicit InputActionMap(const Json& json);

    const std::string& Name() const { return name; }
    std::deque<InputAction>& Actions() { return actions; }
    /// Throws a DataError when there is none of that name.
    InputAction& Action(std::string_view action);
    /// Whether any of its actions is.
    bool Enabled() const;
    void Enable();
    void Disable();

private:
    std::string name;
    std::deque<InputAction> actions;
};

/// Maps of actions, read from JSON:
///
///     {"maps": [{"name": "Gameplay", "actions": [
///         {"name": "Jump", "type": "Button", "bindings": ["<Keyboard>/space"]}]}]}
class InputActionAsset {
public:
    /// Throws a DataError that gives the place of an unknown type or path.
    explicit InputActionAsset(const Json& json);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    /// Throws a DataError when there is none of that name.
    InputActionMap& Map(std::string_view map);

    /// Whether the two filters below let the binding through.
    bool Allows(const InputBinding& binding) const;

    /// When set, only bindings that use this path count.
    std::optional<std::string> bindingMask;
    /// When set, only bindings to these devices, such as "<Gamepad>", count.
    std::optional<std::vector<std::string>> devices;

private:
    std::deque<InputActionMap> maps;
};

}  // namespace engine

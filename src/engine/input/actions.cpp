/*
 * Builds actions from JSON and turns the state of the devices into their started, performed and
 * canceled events. An enabled action subscribes to the devices' update; at each one it reads its
 * bindings, keeps the strongest that the asset's filters allow, and compares it with the value of
 * the previous update to decide which events to send. Listeners may disable an action from within
 * an event, so its state is stored before events go out.
 */
#include "engine/input/actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/input/devices.h"

namespace engine {
namespace {

constexpr float kPressPoint = 0.5f;

ActionType ReadType(const Json& json) {
    const std::optional<ActionType> type = ParseEnum<ActionType>(json.AsString());
    if (!type) {
        json.Fail("an action's type is Button, Value or PassThrough");
    }
    return *type;
}

template <class Named>
Named& FindNamed(std::deque<Named>& all, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(all, name, &Named::Name);
    if (found == all.end()) {
        throw DataError(fmt::format("there is no {} \"{}\"", kind, name));
    }
    return *found;
}

}  // namespace

InputBinding::InputBinding(const Json& json) {
    if (json.IsString()) {
        AddSource(json);
        return;
    }
    if (json.At("composite").AsString() != "2DVector") {
        json.Fail("the only kind of composite is 2DVector");
    }
    // This order fixes the indices that Read relies on: 0 up, 1 down, 2 left, 3 right.
    for (const char* part : {"up", "down", "left", "right"}) {
        AddSource(json.At(part));
    }
}

void InputBinding::AddSource(const Json& path) {
    // Each path adds one entry to both sources and paths, so an index means the same in either.
    if (const std::optional<Key> key = FindKey(path.AsString())) {
        sources.emplace_back(*key);
    } else if (const std::optional<Control> control = FindControl(path.AsString())) {
        sources.emplace_back(*control);
    } else {
        path.Fail(fmt::format("there is no input control \"{}\"", path.AsString()));
    }
    paths.push_back(path.AsString());
}

Vec2 InputBinding::ReadSource(std::size_t index) const {
    const Devices& devices = Service<Devices>();
    if (const Key* key = std::get_if<Key>(&sources[index])) {
        return Vec2(devices.IsHeld(*key) ? 1 : 0, 0);
    }
    return devices.Read(std::get<Control>(sources[index]));
}

Vec2 InputBinding::Read() const {
    if (sources.size() == 1) {
        return ReadSource(0);
    }
    // Opposite parts cancel out. Up and right together give (1, 1), which is scaled to about
    // (0.71, 0.71), so a diagonal is no stronger than a single direction.
    return Normalized(Vec2(ReadSource(3).x - ReadSource(2).x, ReadSource(0).x - ReadSource(1).x));
}

InputAction::InputAction(const Json& json) : name(json.At("name").AsString()), type(ReadType(json.At("type"))) {
    for (const Json& binding : json.At("bindings").AsArray()) {
        bindings.emplace_back(binding);
    }
}

// The subscription calls back into this object, so it must end before the object does.
InputAction::~InputAction() {
    updates.Cancel();
}

void InputAction::Enable() {
    // A second Enable must not subscribe again, or each update would run twice.
    if (!std::exchange(enabled, true)) {
        updates = Service<Devices>().onUpdate.Add(this, &InputAction::Update);
    }
}

void InputAction::Disable() {
    enabled = false;
    updates.Cancel();
    // The value is back at rest before listeners hear of it, so a second Disable sends nothing.
    if (std::exchange(value, Vec2(0)) != Vec2(0)) {
        canceled({ActionPhase::Canceled, Vec2(0)});
    }
}

Vec2 InputAction::Read() const {
    Vec2 strongest(0);
    for (const InputBinding& binding : bindings) {
        const Vec2 reading = !asset || asset->Allows(binding) ? binding.Read() : Vec2(0);
        // On a tie the earlier binding stays.
        if (glm::length(reading) > glm::length(strongest)) {
            strongest = reading;
        }
    }
    // Readings of 0.3, 0.6 and 0.9 become 0, 1 and 1, so Update sees a single change and the press
    // is performed once.
    if (type == ActionType::Button) {
        return Vec2(glm::length(strongest) >= kPressPoint ? 1 : 0, 0);
    }
    return strongest;
}

void InputAction::Update() {
    // An earlier listener of the same update may have disabled it.
    if (!enabled) {
        return;
    }
    // For a Value action, readings of 0, 0.4, 0.4, 0.7 and 0 send started and performed, then
    // nothing, then performed, then canceled.
    const Vec2 before = std::exchange(value, Read());
    if (type == ActionType::PassThrough) {
        if (value != Vec2(0) || before != Vec2(0)) {
            performed({ActionPhase::Performed, value});
        }
    } else if (value == Vec2(0) && before != Vec2(0)) {
        canceled({ActionPhase::Canceled, value});
    } else if (value != before) {
        if (before == Vec2(0)) {
            started({ActionPhase::Started, value});
        }
        // A listener of started may have disabled the action, which has already sent canceled;
        // performed must not follow that.
        if (enabled) {
            performed({ActionPhase::Performed, value});
        }
    }
}

InputActionMap::InputActionMap(const Json& json) : name(json.At("name").AsString()) {
    for (const Json& action : json.At("actions").AsArray()) {
        actions.emplace_back(action);
    }
}

InputAction& InputActionMap::Action(std::string_view action) {
    return FindNamed(actions, action, "input action");
}

bool InputActionMap::Enabled() const {
    return std::ranges::any_of(actions, &InputAction::Enabled);
}

void InputActionMap::Enable() {
    std::ranges::for_each(actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
    std::ranges::for_each(actions, &InputAction::Disable);
}

InputActionAsset::InputActionAsset(const Json& json) {
    for (const Json& map : json.At("maps").AsArray()) {
        for (InputAction& action : maps.emplace_back(map).Actions()) {
            // The pointer stays good because the asset cannot be copied or moved.
            action.asset = this;
        }
    }
}

InputActionMap& InputActionAsset::Map(std::string_view map) {
    return FindNamed(maps, map, "action map");
}

// The mask must equal a whole path, and a composite passes if any of its four does. The device
// filter looks at the first path alone, which for a composite is the one for up. An empty list of
// devices lets nothing through.
bool InputActionAsset::Allows(const InputBinding& binding) const {
    const auto onDevice = [&binding](const std::string& device) { return binding.Paths().front().starts_with(device); };
    return (!bindingMask || std::ranges::count(binding.Paths(), *bindingMask) > 0) &&
           (!devices || std::ranges::any_of(*devices, onDevice));
}

}  // namespace engine

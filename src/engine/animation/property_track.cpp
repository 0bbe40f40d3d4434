/*
 * Reads keyframed tracks from JSON and blends them into object and component properties. Every
 * value travels as a Vec4: Widened and Narrowed convert at the ends, and a Property pairs the
 * value found at first use with a function that writes a new one. For each frame, Add accumulates
 * weighted track values by target, then Apply writes the blend and clears the sums. Mixes are
 * keyed by the target text alone, so one mixer must serve a single root.
 */
#include "engine/animation/property_track.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/scene/component.h"

namespace engine {
namespace {

using Property = PropertyMixer::Property;

constexpr float kFlagThreshold = 0.5f;

/// A single number stands for all parts, so that a scale can be written as one.
Vec4 ReadValue(const Json& json) {
    if (json.IsString()) {
        return FromJson<Color>(json).ToVec4();
    }
    if (!json.IsArray()) {
        return Vec4(json.IsBool() ? static_cast<float>(json.AsBool()) : json.AsFloat());
    }
    // Parts that the array leaves out stay 0, so [1, 2, 3] becomes (1, 2, 3, 0), while a lone 2
    // becomes (2, 2, 2, 2).
    Vec4 value(0);
    if (json.AsArray().size() > static_cast<std::size_t>(Vec4::length())) {
        json.Fail("expected at most four numbers");
    }
    for (int part = 0; const Json& number : json.AsArray()) {
        value[part++] = number.AsFloat();
    }
    return value;
}

template <class T>
Vec4 Widened(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return value.ToVec4();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Vec4(static_cast<float>(value));
    } else {
        Vec4 wide(0);
        for (int part = 0; part < T::length(); ++part) {
            wide[part] = value[part];
        }
        return wide;
    }
}

template <class T>
T Narrowed(Vec4 value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_same_v<T, bool>) {
        // A flag is blended as a number between 0 and 1 and is true only above one half; exactly
        // 0.5 gives false.
        return value.x > kFlagThreshold;
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else {
        return T(value);
    }
}

/// Writes through the operation "Set" + the field's name where there is one, so that the component hears of it.
template <class T>
bool BindField(Property& property, Ref<Component> component, const FieldInfo& field) {
    // The type must match exactly. On a mismatch the property is left untouched, so the caller can
    // try the next type in turn.
    if (*field.type->type != typeid(T)) {
        return false;
    }
    T* address = static_cast<T*>(field.In(TypeInfo::InstanceOf(*component)));
    const OperationInfo* setter = component->Type().FindOperation(
        fmt::format("Set{:c}{}", std::toupper(static_cast<unsigned char>(field.name[0])), field.name.substr(1)));
    property.initial = Widened(*address);
    property.write = [component, address, setter, type = field.type](Vec4 wide) {
        const T value = Narrowed<T>(wide);
        // A setter whose parameter has another type than the field is passed over, and the field
        // is written directly. Both branches test the component first, because the address points
        // into it.
        if (component && setter && setter->parameter == type) {
            setter->Call(*component, &value);
        } else if (component) {
            *address = value;
        }
    };
    return true;
}

Property ComponentProperty(const SceneObject& object, std::string_view name) {
    const std::size_t dot = name.find('.');
    Property property;
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        const FieldInfo* field = component.Type().FindField(name.substr(dot + 1));
        // The first component that has the right name and a field of a supported type wins. If
        // none does, the property keeps an empty write function, which Add takes as "not found".
        if (field && component.Type().Name() == name.substr(0, dot) &&
            (BindField<float>(property, component, *field) || BindField<bool>(property, component, *field) ||
             BindField<Vec2>(property, component, *field) || BindField<Vec3>(property, component, *field) ||
             BindField<Color>(property, component, *field))) {
            break;
        }
    }
    return property;
}

// T decides how the blended Vec4 is narrowed before the write. std::invoke lets the write be
// either a member function or a lambda.
template <class T, class Write>
Property ObjectProperty(Ref<SceneObject> object, T initial, Write write) {
    return {Widened(initial), [object, write](Vec4 value) {
                if (object) {
                    std::invoke(write, *object, Narrowed<T>(value));
                }
            }};
}

Property FindProperty(SceneObject& root, std::string_view target) {
    // "Icon:scale" splits into the child "Icon" and the name "scale". Without a colon, npos + 1
    // wraps round to 0, so the whole target is the name and the root is the object.
    const std::size_t colon = target.find(':');
    const Ref<SceneObject> object = colon == std::string_view::npos ? root : root.FindChild(target.substr(0, colon));
    const std::string_view name = target.substr(colon + 1);
    if (!object) {
        return {};
    }
    if (name == "position") {
        return ObjectProperty(object, object->LocalPosition(), &SceneObject::SetLocalPosition);
    }
    if (name == "scale") {
        return ObjectProperty(object, object->LocalScale(), &SceneObject::SetLocalScale);
    }
    if (name == "rotation") {
        const Vec3 angles = EulerAngles(object->LocalRotation());
        // Angles are taken as their difference from 0, so that 350 becomes -10 and a blend with a
        // key of 10 passes through 0 instead of going the long way round.
        return ObjectProperty(object, Vec3(DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)),
                              [](SceneObject& turned, Vec3 degrees) { turned.SetLocalRotation(Euler(degrees)); });
    }
    if (name == "active") {
        return ObjectProperty(object, object->ActiveSelf(), &SceneObject::SetActive);
    }
    return ComponentProperty(*object, name);
}

}  // namespace

Vec4 PropertyTrack::At(float time) const {
    const auto [x, y, z, w] = spline.At(time);
    return {x, y, z, w};
}

void Codec<PropertyTrack>::Read(PropertyTrack& track, const Json& json, ReadContext&) {
    SplineEnds ends = SplineEnds::AtRest;
    for (const auto& [name, member] : json.AsObject()) {
        if (name == "ease") {
            ends = member.AsBool() ? SplineEnds::AtRest : SplineEnds::Moving;
        } else if (name != "target" && name != "keys") {
            member.Fail(fmt::format("a track has no \"{}\"", name));
        }
    }
    std::vector<Spline<4>::Key> keys;
    for (const Json& key : json.At("keys").AsArray()) {
        const Json::Array& pair = key.AsArray();
        // The size is tested first because the time is read from the pair. Equal times are refused
        // too, since the spline divides by the time between neighbouring keys.
        if (pair.size() != 2 || (!keys.empty() && pair[0].AsFloat() <= keys.back().time)) {
            key.Fail("expected [time, value], later than the key before");
        }
        const Vec4 value = ReadValue(pair[1]);
        keys.push_back({pair[0].AsFloat(), {value.x, value.y, value.z, value.w}});
    }
    track = {json.At("target").AsString(), Spline<4>(std::move(keys), ends), json.Place()};
}

void PropertyMixer::Add(SceneObject& root, const PropertyTrack& track, float time, float weight) {
    const auto [entry, added] = mixes.try_emplace(track.target);
    Mix& mix = entry->second;
    // The lookup happens on the first use only, before Apply has written anything, so the initial
    // value is the undisturbed one. A failed lookup keeps its entry, which is why it is logged
    // once.
    if (added) {
        mix.property = FindProperty(root, track.target);
        if (!mix.property.write) {
            Log::Error(fmt::format("{}:{}: there is no property \"{}\" to animate",
                                   track.place.file ? *track.place.file : "", track.place.line, track.target),
                       &root);
        }
    }
    mix.sum += track.At(time) * weight;
    mix.weight += weight;
}

void PropertyMixer::Apply() {
    for (auto& [target, mix] : mixes) {
        const float weight = std::exchange(mix.weight, 0.0f);
        const Vec4 sum = std::exchange(mix.sum, Vec4(0));
        // The exchange comes first so that it always runs. It grants one more write after the
        // weight falls to 0, which puts the initial value back; after that the property is left
        // alone for other code to set.
        if ((std::exchange(mix.disturbed, weight > 0) || weight > 0) && mix.property.write) {
            // Weights above 1 are averaged: 2 and 4 at full weight give 6 / 2 = 3. Below 1 the
            // initial value fills the rest: 2 at weight 0.25 over an initial 1 gives 0.5 + 0.75 =
            // 1.25.
            mix.property.write(weight > 1 ? sum / weight : sum + mix.property.initial * (1 - weight));
        }
    }
}

}  // namespace engine

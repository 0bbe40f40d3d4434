/*
 * Turns parsed JSON into values of the simple kinds: numbers, texts, vectors, rotations, colours,
 * curves and enumerations. PlainCodec::Read picks the ReadPlain overload for its type, and the
 * container codecs reach it for their elements through Codec. A strict context changes two kinds:
 * a colour may be a name from the palette, and an enumeration must be written by name. Bad data
 * ends in Json::Fail, which throws with the place of the offending value.
 */
#include "engine/core/codec.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/color_names.h"

namespace engine {
namespace {

void ReadPlain(bool& value, const Json& json) {
    value = json.AsBool();
}

void ReadPlain(int& value, const Json& json) {
    value = json.AsInt();
}

void ReadPlain(std::int64_t& value, const Json& json) {
    value = json.AsInt64();
}

void ReadPlain(float& value, const Json& json) {
    value = json.AsFloat();
}

void ReadPlain(double& value, const Json& json) {
    value = json.AsDouble();
}

void ReadPlain(std::string& value, const Json& json) {
    value = json.AsString();
}

void ReadPlain(Json& value, const Json& json) {
    value = json;
}

/// A list of all the coordinates, or one number for each of them.
template <glm::length_t Length>
void ReadPlain(glm::vec<Length, float>& value, const Json& json) {
    // Both shapes are checked before any element is read, so the index in the loop stays inside
    // the list. The number 2 read as a Vec3 gives (2, 2, 2).
    if (!json.IsNumber() && !(json.IsArray() && json.AsArray().size() == Length)) {
        json.Fail(fmt::format("expected a list of {} numbers, found {}", Length, json.Dump()));
    }
    for (glm::length_t axis = 0; axis < Length; ++axis) {
        value[axis] = (json.IsNumber() ? json : json.AsArray()[static_cast<std::size_t>(axis)]).AsFloat();
    }
}

void ReadPlain(Quat& value, const Json& json) {
    // The vector overload below would take a lone number as three equal angles, so that shape is
    // refused first.
    if (!json.IsArray()) {
        json.Fail("a rotation is written [pitch, yaw, roll]");
    }
    Vec3 degrees;
    ReadPlain(degrees, json);
    value = Euler(degrees);
}

void ReadPlain(Color& value, const Json& json) {
    const std::optional<Color> color = ParseColor(json.AsString());
    if (!color) {
        json.Fail(fmt::format("expected a colour as \"#rrggbb\" or \"#rrggbbaa\", found {}", json.Dump()));
    }
    value = *color;
}

// The palette is fetched like any other reference: its path goes through the Ref codec, so the
// context decides how to find it.
Color NamedColor(const Json& name, ReadContext& context) {
    Json path(ColorNames::kPath);
    // A Json built in code has no place. With the place of the name, a palette that cannot be
    // resolved is reported where the colour is written.
    path.SetPlace(name.Place());
    Ref<ColorNames> names;
    Codec<Ref<ColorNames>>::Read(names, path, context);
    const std::optional<Color> color = names->Find(name.AsString());
    if (!color) {
        name.Fail(
            fmt::format("expected a colour as \"#rrggbb\" or a name in {}, found {}", ColorNames::kPath, name.Dump()));
    }
    return *color;
}

// Keys may be listed in any order, since the constructor of Curve sorts them. A key of two numbers
// keeps an empty slope, which is not the same as a slope of 0.
void ReadPlain(Curve& value, const Json& json) {
    std::vector<Curve::Key> keys;
    for (const Json& key : json.AsArray()) {
        const Json::Array& numbers = key.AsArray();
        if (numbers.size() != 2 && numbers.size() != 3) {
            key.Fail("a key of a curve is [time, value] or [time, value, slope]");
        }
        keys.push_back({numbers[0].AsFloat(), numbers[1].AsFloat()});
        if (numbers.size() == 3) {
            keys.back().slope = numbers[2].AsFloat();
        }
    }
    value = Curve(std::move(keys));
}

}  // namespace

// The default for contexts that have no objects to offer. A null reference never gets here,
// because the Ref codec handles it before asking.
Object* ReadContext::Resolve(const Json& reference, const WantedType&) {
    reference.Fail("a reference cannot be read here");
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so only a stop at the
    // very end proves that all are digits. At most eight digits remain here, which fit in 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    // Six digits mean an opaque colour. "#ff8000" gives 0xff8000, then 0xff8000ff, and so the
    // channels 1, 128/255, 0 and 1.
    if (text.size() == 7) {
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

namespace detail {

void ThrowNotWritable(const std::type_info& type) {
    throw std::logic_error(fmt::format("{} cannot be written as JSON", ClassName(type)));
}

int ReadEnum(const Json& json, std::span<const std::string_view> names, const ReadContext& context) {
    // Codec writes an enumeration as its number, so data that is not authored must be readable
    // that way too. In a strict context a number goes on to AsString and fails there.
    if (json.IsInteger() && !context.Strict()) {
        return json.AsInt();
    }
    const std::optional<int> value = EnumValueIn(names, json.AsString());
    if (!value) {
        std::vector<std::string_view> choices(names.begin(), names.end());
        // Values without a member have an empty name in the table, which would show up as gaps in
        // the message.
        std::erase(choices, "");
        json.Fail(fmt::format("expected one of {}, found {}", fmt::join(choices, ", "), json.Dump()));
    }
    return *value;
}

template <class T>
void PlainCodec<T>::Read(T& value, const Json& json, [[maybe_unused]] ReadContext& context) {
    if constexpr (std::is_same_v<T, Color>) {
        if (context.Strict() && !json.AsString().starts_with('#')) {
            value = NamedColor(json, context);
            return;
        }
    }
    ReadPlain(value, json);
}

template <class T>
Json PlainCodec<T>::Write([[maybe_unused]] const T& value) {
    // Kinds that no Json can be made from, such as Curve, still compile and throw only when
    // written. ValueTypeOf relies on this to fill its write entry for them.
    if constexpr (std::is_constructible_v<Json, T>) {
        return value;
    } else {
        ThrowNotWritable(typeid(T));
    }
}

// The bodies of Read and Write are visible only here, so a kind added to the list of Codec in the
// header needs its line here too, or it will not link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Curve>;
template struct PlainCodec<Json>;

}  // namespace detail
}  // namespace engine

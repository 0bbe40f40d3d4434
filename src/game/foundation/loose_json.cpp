/*
 * Reads JSON leniently by turning failures into ordinary values. A missing member yields a shared
 * null node, and the readers turn null into an empty text, 0, false or an empty array, so lookups
 * can be chained without checks in between.
 */
#include "game/foundation/loose_json.h"

#include <algorithm>
#include <limits>

#include "engine/platform/format.h"
#include "engine/platform/unicode.h"

namespace game {
namespace {

// Static lifetime lets Member, Path and Items return a reference even when they find nothing.
const Json kMissing;
const Json::Array kNoItems;

template <class Number>
Number ClampedNumber(const Json& node) {
    const double number = node.IsNumber() ? node.AsDouble() : ParseFloat(LooseJson::Text(node)).value_or(0);
    // Clamping precedes the cast because converting a double outside the target's range is
    // undefined: 3e9 read as an int gives 2147483647.
    return static_cast<Number>(
        std::clamp<double>(number, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max()));
}

}  // namespace

Json LooseJson::Parse(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const DataError&) {
        return {};
    }
}

const Json& LooseJson::Member(const Json& node, std::string_view name) {
    const Json* member = node.Find(name);
    return member ? *member : kMissing;
}

const Json& LooseJson::Path(const Json& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Json& member = Member(node, path.substr(0, slash));
    // "a/b" looks up "a" here and passes "b" on to the next call.
    return slash == std::string_view::npos ? member : Path(member, path.substr(slash + 1));
}

std::string LooseJson::Text(const Json& node) {
    if (node.IsNull()) {
        return "";
    }
    return node.IsString() ? node.AsString() : node.Dump();
}

int LooseJson::Int(const Json& node) {
    return ClampedNumber<int>(node);
}

float LooseJson::Float(const Json& node) {
    return ClampedNumber<float>(node);
}

bool LooseJson::Bool(const Json& node) {
    return ToLower(Text(node)) == "true";
}

const Json::Array& LooseJson::Items(const Json& node) {
    return node.IsArray() ? node.AsArray() : kNoItems;
}

}  // namespace game

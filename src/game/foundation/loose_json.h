#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// Reads JSON that comes from outside the game. Nothing here throws: what is absent or malformed is null, and a value
/// of another kind gives the nearest one that makes sense.
class LooseJson {
public:
    static Json Parse(std::string_view text);
    /// The result lives as long as `node`.
    static const Json& Member(const Json& node, std::string_view name);
    /// Follows keys between "/".
    static const Json& Path(const Json& node, std::string_view path);

    /// A string as it is, null as the empty text, anything else as JSON.
    static std::string Text(const Json& node);
    /// These read a number, also one within a string; anything else is 0. A fraction is cut towards zero.
    static int Int(const Json& node);
    static float Float(const Json& node);
    static bool Bool(const Json& node);
    /// None for what is no array.
    static const Json::Array& Items(const Json& node);
};

}  // namespace game

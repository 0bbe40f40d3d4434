#pragma once

#include <string>
#include <string_view>

namespace game {

/// How counters are printed.
struct TextFormat {
    /// Greys each leading zero with a colour tag.
    static std::string GamePointFormat(std::string_view value);
    /// Groups by three from the right, with a blank after every group: "1234" gives "1 234 ".
    static std::string CurrencyFormat(std::string_view currency);
};

}  // namespace game

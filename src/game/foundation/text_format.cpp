/*
 * Builds display strings for counters from text that is already in digits; neither function parses
 * or checks the characters.
 */
#include "game/foundation/text_format.h"

namespace game {

std::string TextFormat::GamePointFormat(std::string_view value) {
    std::string text;
    for (; value.starts_with('0'); value.remove_prefix(1)) {
        text += "<color=grey>0</color>";
    }
    return text.append(value);
}

std::string TextFormat::CurrencyFormat(std::string_view currency) {
    constexpr std::size_t kGroupSize = 3;
    std::string text;
    for (std::size_t left = currency.size(); const char digit : currency) {
        text += digit;
        // With "1234", `left` is 3 after the 1 and 0 after the 4, so a blank follows both.
        if (--left % kGroupSize == 0) {
            text += ' ';
        }
    }
    return text;
}

}  // namespace game

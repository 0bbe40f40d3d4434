/*
 * Wraps ICU for the case changes and character classes that texts need. Text is decoded from UTF-8
 * into ICU's UTF-16 string, processed with the root locale where case matters, and encoded again.
 */
#include "engine/platform/unicode.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace engine {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

// None of the game's languages has case rules of its own, and the machine's locale must not change a run.
const icu::Locale& Neutral() {
    return icu::Locale::getRoot();
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    const icu::UnicodeString units = FromUtf8(text);
    std::u32string characters;
    // Steps by whole characters, not UTF-16 units: U+1F600 fills units 0 and 1, so the next index
    // is 2.
    for (int at = 0; at < units.length(); at = units.moveIndex32(at, 1)) {
        characters += static_cast<char32_t>(units.char32At(at));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    icu::UnicodeString units;
    for (const char32_t character : characters) {
        units.append(static_cast<UChar32>(character));
    }
    return ToUtf8(units);
}

std::string ToUpper(std::string_view text) {
    return ToUtf8(FromUtf8(text).toUpper(Neutral()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(Neutral()));
}

std::string ToTitleCase(std::string_view text) {
    // Without a break iterator of the caller's, ICU finds the word boundaries itself.
    return ToUtf8(FromUtf8(text).toTitle(nullptr, Neutral()));
}

std::string ToSentenceCase(std::string_view text) {
    // The flags treat the text as one segment and keep the capital at its very first character
    // instead of seeking a letter: "(ABC" becomes "(abc".
    return ToUtf8(
        FromUtf8(text).toTitle(nullptr, Neutral(), U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT));
}

bool IsWordCharacter(char32_t character) {
    // Digits are decimal ones only, so "½" is excluded; the connector punctuation class brings in
    // the underscore and a few similar characters.
    constexpr auto kWordClasses = U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & kWordClasses) != 0;
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), IsWhiteSpace);
}

}  // namespace engine

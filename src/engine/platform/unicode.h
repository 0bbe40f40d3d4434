#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. Bytes that form no character read as U+FFFD.

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first letter of every word in upper case and the others in lower case.
std::string ToTitleCase(std::string_view text);
/// The first character in upper case and the rest in lower case.
std::string ToSentenceCase(std::string_view text);

/// A letter, mark or digit of any script, or an underscore.
bool IsWordCharacter(char32_t character);
bool IsWhiteSpace(char32_t character);
/// Whether a text is empty or only white space.
bool IsBlank(std::string_view text);

}  // namespace engine

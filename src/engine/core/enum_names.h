#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

// Members with values in this range have names.
constexpr int kLowestEnumValue = -1;
constexpr int kEnumValueCount = 64;

/// The compiler spells a member as "Value = scope::Name]" and any other value as "Value = (scope)7]".
template <auto Value>
constexpr auto SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view() : text;
}

template <class E, int... Index>
constexpr std::array<std::string_view, sizeof...(Index)> SpelledNames(std::integer_sequence<int, Index...>) {
    return {SpelledName<static_cast<E>(kLowestEnumValue + Index)>()...};
}

template <class E>
inline constexpr auto kEnumNames = SpelledNames<E>(std::make_integer_sequence<int, kEnumValueCount>());

std::string EnumNameIn(std::span<const std::string_view> names, int value);
std::optional<int> EnumValueIn(std::span<const std::string_view> names, std::string_view name);

}  // namespace detail

/// The name of a member of an `enum class` (values -1 to 62), or the number of a value that has none.
template <class E>
std::string EnumName(E value) {
    return detail::EnumNameIn(detail::kEnumNames<E>, static_cast<int>(value));
}

/// The member of exactly that name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::EnumValueIn(detail::kEnumNames<E>, name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine

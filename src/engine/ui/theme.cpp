/*
 * Turns the texts of content into colours and text styles. FindColor parses a text that begins
 * with '#' directly and looks up any other in the Palette asset, where Find splits an optional
 * percentage off the name. An unknown name, a percentage outside 0 to 100 or a missing palette
 * gives nullopt.
 */
#include "engine/ui/theme.h"

#include "engine/content/content.h"
#include "engine/platform/format.h"

namespace engine {

void Palette::Describe(Schema<Palette>& schema) {
    schema.Field("colors", &Palette::colors);
}

std::optional<Color> Palette::Find(std::string_view name) const {
    constexpr int kOpaque = 100;
    const std::size_t slash = name.find('/');
    const std::optional<int> percent = slash == name.npos ? kOpaque : ParseInt(name.substr(slash + 1));
    const auto named = colors.find(name.substr(0, slash));
    if (named == colors.end() || !percent || *percent < 0 || *percent > kOpaque) {
        return std::nullopt;
    }
    // The percentage scales the colour's own alpha instead of replacing it: "ink/60" with a stored
    // alpha of 0.5 gives 0.5 * 60 / 100 = 0.3.
    return named->second.WithAlpha(named->second.a * static_cast<float>(*percent) / kOpaque);
}

std::optional<Color> FindColor(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseColor(text);
    }
    const Ref<Palette> palette = Content::TryLoad<Palette>(ColorNames::kPath);
    return palette ? palette->Find(text) : std::nullopt;
}

void TextStyle::Describe(Schema<TextStyle>& schema) {
    schema.Field("typeface", &TextStyle::typeface);
    schema.Field("size", &TextStyle::size);
    schema.Field("smallest", &TextStyle::smallest);
    schema.Field("lineHeight", &TextStyle::lineHeight);
    schema.Field("tracking", &TextStyle::tracking);
    schema.Field("upperCase", &TextStyle::upperCase);
    schema.Field("tabular", &TextStyle::tabular);
}

void Codec<NamedTextStyle>::Read(NamedTextStyle& value, const Json& json, ReadContext& context) {
    Json path("ui/styles/" + json.AsString());
    // The prefixed path is a new value, so it takes over the place of the text it was made from.
    path.SetPlace(json.Place());
    Codec<Ref<TextStyle>>::Read(value.style, path, context);
}

namespace {
const Registration<Palette, TextStyle> registration;
}

}  // namespace engine

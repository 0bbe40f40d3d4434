#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/color_names.h"
#include "engine/ui/fonts.h"

namespace engine {

/// The named colours, which every colour field of the content accepts: "accent", or "ink/60" for 60% of its opacity.
class Palette final : public DataAsset, public ColorNames {
public:
    static void Describe(Schema<Palette>& schema);
    std::optional<Color> Find(std::string_view name) const override;

private:
    std::map<std::string, Color, std::less<>> colors;
};

/// Reads "#rrggbb", "#rrggbbaa" or a name in the palette.
std::optional<Color> FindColor(std::string_view text);

/// One step of the type scale. The styles are the collection "ui/styles".
class TextStyle final : public DataAsset {
public:
    static void Describe(Schema<TextStyle>& schema);

    Typeface typeface = Typeface::Regular;
    float size = 34;
    float smallest = 0.6f;  ///< The fraction of its size to which a text shrinks in order to fit.
    float lineHeight = 1.22f;
    float tracking = 0;
    bool upperCase = false;
    bool tabular = false;
};

/// A field that holds a style by its bare name.
struct NamedTextStyle {
    Ref<TextStyle> style;
};

template <>
struct Codec<NamedTextStyle> {
    static void Read(NamedTextStyle& value, const Json& json, ReadContext& context);
};

}  // namespace engine

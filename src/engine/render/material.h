#pragma once

#include <map>
#include <string>

#include "engine/content/asset.h"
#include "engine/render/picture.h"

namespace engine {

/// Drawn in metres on each face, with a whole number of cells across it. docs/world.md says what each one does.
enum class Pattern { Plain, Trim, Tiles, Bricks, Windows, Ribs, Stripes, Chevrons, Holds, Water, Streets, Beam, Blur };

/// How a surface looks.
struct Surface {
    Color color;  ///< Multiplies the mesh's own. An alpha below 1 shows what is behind.
    Pattern pattern = Pattern::Plain;
    Color accent{0, 0, 0, 0.2f};  ///< The pattern's colour, laid over the surface by its alpha.
    Vec2 cell{1};                 ///< Metres.
    Vec2 fill{0.5f};              ///< The share of a cell that its tile, window or stripe takes.
    float gloss = 0.12f;
    float emission = 0;  ///< 1 shows the colour as it is, whatever the light.
    bool additive = false;
    bool castsShadow = true;
    Ref<Picture> picture;   ///< Stretched over each face, like a sticker: the surface counts as translucent.
    Ref<Picture> lightMap;  ///< Likewise, and multiplies the light.

    bool Translucent() const {
        return color.a < 1 || additive || picture || pattern == Pattern::Beam || pattern == Pattern::Blur;
    }
};

/// A surface that meshes share: a change shows on all of them.
class Material final : public DataAsset, public Surface {
public:
    static void Describe(Schema<Material>& schema);

    /// The slots are "_Picture" and "_Lightmap". Throws for another name.
    void SetTexture(std::string_view slot, Ref<Picture> texture);
    /// Named numbers for a material's users; drawing reads none of them. 0 when never set.
    float Float(const std::string& name) const { return floats.contains(name) ? floats.at(name) : 0; }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }

private:
    std::map<std::string, float> floats;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/render/texture.h"

namespace engine {

/// An SVG or PNG file. Neither its size nor its pixels need a display.
class Picture : public DataAsset {
public:
    static void Describe(Schema<Picture>& schema);

    /// Its own size: the pixels of a PNG, the width and height of an SVG.
    virtual Vec2 Size() const { return size; }
    /// Pixels that look sharp when it is shown `scale` times its own size. Ask each frame: they are kept.
    virtual std::shared_ptr<const Texture> TextureAt(float scale);

private:
    void Import(std::string bytes, std::string_view extension) override;

    std::string drawing;  ///< The text of an SVG; empty for a PNG.
    Vec2 size{1};
    std::map<int, std::shared_ptr<const Texture>> textures;  ///< By step of scale.
};

/// A picture that a camera draws into.
class RenderTexture final : public Picture {
public:
    static void Describe(Schema<RenderTexture>& schema);

    Vec2 Size() const override { return pixels; }
    std::shared_ptr<const Texture> TextureAt(float scale) override;

private:
    Vec2 pixels{256};
    std::shared_ptr<const Texture> texture;
};

}  // namespace engine

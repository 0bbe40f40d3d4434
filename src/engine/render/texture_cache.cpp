/*
 * Keeps a GL copy of each texture that has been bound and brings it up to date on the next Bind()
 * after a write. A differing revision makes Bind() send the full pixels if they are held, then any
 * patches, and finally tell the texture, which may then let go of them. The keys are weak, so a
 * copy does not keep its texture alive; it stays until Sweep() finds the texture gone.
 */
#include "engine/render/texture_cache.h"

#include <bit>
#include <span>
#include <vector>

namespace engine {
namespace {

/// `rgba` holds tightly packed rows, with colours multiplied by alpha.
void Upload(const Texture& texture, glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> rgba) {
    if (!texture.CoverageOnly()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba.data());
        return;
    }
    std::vector<std::uint8_t> coverage(rgba.size() / Texture::kBytesPerPixel);
    for (std::size_t pixel = 0; pixel < coverage.size(); ++pixel) {
        coverage[pixel] = rgba[pixel * Texture::kBytesPerPixel + 3];
    }
    // Rows of single bytes need not end on a multiple of four: at the default alignment GL would
    // step 8 bytes for a row 5 wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

gl::Object MakeCopy(gl::Unit unit, const Texture& texture) {
    const glm::ivec2 size = texture.Size();
    // Enough levels to halve the longer side down to one pixel: 256 gives 9.
    const int levels = texture.Mipmapped() ? std::bit_width(static_cast<unsigned>(glm::max(size.x, size.y))) : 1;
    gl::Object copy = gl::MakeTexture(unit, size, texture.CoverageOnly() ? GL_R8 : GL_RGBA8, levels);
    if (texture.CoverageOnly()) {
        // White, multiplied by the coverage.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    return copy;
}

}  // namespace

GLuint TextureCache::Bind(gl::Unit unit, const std::shared_ptr<const Texture>& texture) {
    // Keys compare by ownership, not address, so a new texture at a dead one's address is not
    // taken for it.
    auto found = copies.find(texture);
    if (found == copies.end()) {
        // Revisions start at 0, so -1 forces a first upload even of a texture never written.
        found = copies.emplace(texture, Copy{MakeCopy(unit, *texture), -1}).first;
    }
    Copy& copy = found->second;
    gl::Bind(unit, copy.texture);
    if (copy.revision != texture->Revision()) {
        copy.revision = texture->Revision();
        if (texture->Held()) {
            Upload(*texture, glm::ivec2(0), texture->Size(), texture->Pixels());
        }
        // In the order of writing, so that where patches overlap the latest wins.
        for (const Texture::Patch& patch : texture->Patches()) {
            Upload(*texture, patch.corner, patch.extent, patch.pixels);
        }
        if (texture->Mipmapped()) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        // Comes last, as it may empty the pixels and patches read above.
        texture->Uploaded();
    }
    return copy.texture;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace engine

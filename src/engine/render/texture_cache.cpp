#include "engine/render/texture_cache.h"

#include <bit>

namespace engine {

GLuint TextureCache::Bind(gl::Unit unit, const std::shared_ptr<const Texture>& texture) {
    const glm::ivec2 size = texture->Size();
    auto found = copies.find(texture);
    if (found == copies.end()) {
        const int levels = texture->Mipmapped() ? std::bit_width(static_cast<unsigned>(glm::max(size.x, size.y))) : 1;
        found = copies.emplace(texture, Copy{gl::MakeTexture(unit, size, GL_RGBA8, levels), -1}).first;
    }
    Copy& copy = found->second;
    gl::Bind(unit, copy.texture);
    if (copy.revision != texture->Revision()) {
        copy.revision = texture->Revision();
        if (texture->Held()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            texture->Pixels().data());
        }
        for (const Texture::Patch& patch : texture->Patches()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.extent.x, patch.extent.y, GL_RGBA,
                            GL_UNSIGNED_BYTE, patch.pixels.data());
        }
        if (texture->Mipmapped()) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        texture->Uploaded();
    }
    return copy.texture;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine {

/// The uploaded copies of textures. Private to the renderer.
class TextureCache {
public:
    /// Binds the texture, uploading it first if it is new or was written, and returns its name.
    GLuint Bind(gl::Unit unit, const std::shared_ptr<const Texture>& texture);
    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    struct Copy {
        gl::Object texture;
        int revision;
    };

    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace engine

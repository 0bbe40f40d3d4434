#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace baker {

/// Rows from the top; red, green and blue are multiplied by alpha, and all run from 0 to 1.
struct Picture {
    glm::ivec2 size{0};
    std::vector<glm::vec4> pixels;
};

/// Throws if the file is not a picture.
Picture LoadPicture(const std::filesystem::path& file);

/// One line of text, `height` pixels to the em.
Picture Letter(const std::string& text, int height, glm::vec3 colour);

/// Where a layer's centre is at a moment, in pixels from the film's top left, and how it looks.
struct Key {
    float time = 0;
    glm::vec2 position{0};
    float scale = 1;
    /// Clockwise degrees.
    float angle = 0;
    float opacity = 1;
    /// Whether the way to this key is at constant speed; otherwise it eases in and out.
    bool steady = false;
};

/// A picture that shows from its first key to its last.
struct Layer {
    Picture picture;
    std::vector<Key> keys;
};

struct Film {
    glm::ivec2 size{0};
    int framesPerSecond = 24;
    float seconds = 0;
    /// From back to front.
    std::vector<Layer> layers;
};

/// The film at `time` seconds, over black.
Picture DrawFrame(const Film& film, float time);

}  // namespace baker

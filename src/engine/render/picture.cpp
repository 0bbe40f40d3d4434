#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Scales are rounded up to a step, so that an animated size does not rasterise every frame.
constexpr float kStepsPerDoubling = 4;
constexpr float kSmallestScale = 1.0f / 64;
constexpr float kLargestSide = 4096;
constexpr std::size_t kMostTextures = 8;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPointer = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

StreamPointer Open(std::string_view bytes) {
    StreamPointer stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) {
        throw std::runtime_error("the picture is empty");
    }
    return stream;
}

/// Takes over `decoded`, which is null when decoding failed. Once drawn, the pixels are only in the display's copy.
std::shared_ptr<const Texture> ToTexture(SDL_Surface* decoded, bool mipmapped) {
    const SurfacePointer source(decoded, SDL_FreeSurface);
    const SurfacePointer rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                              SDL_FreeSurface);
    if (!rgba) {
        throw std::runtime_error(fmt::format("the picture cannot be read ({})", SDL_GetError()));
    }
    const glm::ivec2 size(rgba->w, rgba->h);
    const auto texture = std::make_shared<Texture>(size, mipmapped);
    texture->Write({0, 0}, size,
                   {static_cast<const std::uint8_t*>(rgba->pixels), static_cast<std::size_t>(rgba->pitch) * rgba->h});
    texture->LetGoOnceUploaded();
    return texture;
}

/// A width of 0 gives the drawing's own size.
std::shared_ptr<const Texture> Rasterise(std::string_view drawing, int width) {
    // The decoder would refuse it too, but it leaks when it does.
    if (drawing.find("<svg") == drawing.npos) {
        throw std::runtime_error("the picture is no SVG drawing");
    }
    return ToTexture(IMG_LoadSizedSVG_RW(Open(drawing).get(), width, 0), false);
}

}  // namespace

void Picture::Describe(Schema<Picture>& schema) {
    schema.Imports(".svg");
    schema.Imports(".png");
}

void Picture::Import(std::string bytes, std::string_view extension) {
    if (extension.ends_with("png")) {
        textures[0] = ToTexture(IMG_LoadPNG_RW(Open(bytes).get()), true);
        size = textures[0]->Size();
    } else {
        // Drawn once to check it and learn its size. It is drawn again for the size at which it is shown.
        size = Rasterise(bytes, 0)->Size();
        drawing = std::move(bytes);
    }
}

std::shared_ptr<const Texture> Picture::TextureAt(float scale) {
    const float bounded = std::min(std::max(kSmallestScale, scale), kLargestSide / std::max(size.x, size.y));
    const int step = drawing.empty() ? 0 : static_cast<int>(std::ceil(std::log2(bounded) * kStepsPerDoubling));
    if (!textures.contains(step)) {
        if (textures.size() >= kMostTextures) {
            // Those that the draw list holds are on the screen.
            std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
        const float width = size.x * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
        textures[step] = Rasterise(drawing, static_cast<int>(std::ceil(width)));
    }
    return textures[step];
}

void RenderTexture::Describe(Schema<RenderTexture>& schema) {
    schema.Field("size", &RenderTexture::pixels);
}

std::shared_ptr<const Texture> RenderTexture::TextureAt(float /*scale*/) {
    if (!texture) {
        texture = std::make_shared<Texture>(glm::min(pixels, kLargestSide));
    }
    return texture;
}

namespace {

const Registration<Picture, RenderTexture> registration;

}  // namespace

}  // namespace engine

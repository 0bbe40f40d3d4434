/*
 * Lists a material's fields for the schema and sets its textures by slot name. The named floats
 * are not among the described fields.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

void Material::Describe(Schema<Material>& schema) {
    schema.Field("color", &Material::color);
    schema.Field("pattern", &Material::pattern);
    schema.Field("accent", &Material::accent);
    schema.Field("cell", &Material::cell);
    schema.Field("fill", &Material::fill);
    schema.Field("gloss", &Material::gloss);
    schema.Field("emission", &Material::emission);
    schema.Field("additive", &Material::additive);
    schema.Field("castsShadow", &Material::castsShadow);
    schema.Field("picture", &Material::picture);
    schema.Field("lightMap", &Material::lightMap);
}

void Material::SetTexture(std::string_view slot, Ref<Picture> texture) {
    // Checked before anything is assigned, so a wrong name leaves the material unchanged, and the
    // choice below can take whatever is not "_Picture" as the light map. Setting a picture also
    // makes the surface translucent.
    if (slot != "_Picture" && slot != "_Lightmap") {
        throw std::invalid_argument(fmt::format("A material has no texture \"{}\"", slot));
    }
    (slot == "_Picture" ? picture : lightMap) = texture;
}

namespace {

const Registration<Material> registration;

}  // namespace

}  // namespace engine

#include "game/foundation/resource_loaders.h"

#include "engine/content/content.h"
#include "engine/platform/data_folders.h"

namespace game {

std::string StreamingAssetsParser::GetString(std::string_view fileName) {
    return ReadShippedFile(fileName);
}

void CustomResourceLoader::Describe(Schema<CustomResourceLoader>& schema) {
    schema.Field("resourceLink", &CustomResourceLoader::resourceLink);
    schema.Field("pool", &CustomResourceLoader::pool);
    schema.Operation("Load", &CustomResourceLoader::Load);
    schema.Operation("Unload", &CustomResourceLoader::Unload);
}

void CustomResourceLoader::Load() {
    if (instance) {
        instance->SetActive(true);
        return;
    }
    instance = pool->GetPoolElement(Resources::Load<SceneObject>(resourceLink), "");
    if (instance) {
        instance->SetParent(Owner());
        instance->SetLocalPosition(Vec3(0));
    }
}

void ResourceGameLoader::Describe(Schema<ResourceGameLoader>& schema) {
    schema.Field("resourceLink", &ResourceGameLoader::resourceLink);
}

void ResourceGameLoader::OnWake() {
    if (const Ref<SceneObject> original = Resources::Load<SceneObject>(resourceLink)) {
        Instantiate(original);
    } else {
        Log::Error("There is no template \"" + resourceLink + "\" among the resources", this);
    }
}

namespace {

const Registration<CustomResourceLoader, ResourceGameLoader> registration;

}  // namespace
}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "game/foundation/pool.h"

namespace game {

struct StreamingAssetsParser {
    /// The whole text of a file of the read-only data folder. Throws FileError.
    static std::string GetString(std::string_view fileName);
};

/// Shows a template of the resources as its own child, taken from a pool.
class CustomResourceLoader final : public Component {
public:
    static void Describe(Schema<CustomResourceLoader>& schema);

    /// Does nothing while the object is shown.
    void Load();
    void Unload() { pool->ClearPool(); }

private:
    std::string resourceLink;
    Ref<Pool> pool;
    Ref<SceneObject> instance;
};

/// Puts a copy of a template of the resources into the scene when it wakes.
class ResourceGameLoader final : public Component {
public:
    static void Describe(Schema<ResourceGameLoader>& schema);

private:
    void OnWake() override;

    std::string resourceLink;
};

}  // namespace game

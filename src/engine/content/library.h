#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// Loads and owns the run's assets and templates. Private to the content layer.
class Library {
public:
    /// Null when nothing of the wanted type lies at the path; throws a DataError when what lies there is broken.
    Object* Find(const std::string& path, const WantedType& wanted);
    /// Follows a path, or makes the asset that is written in its place. See ReadContext::Resolve.
    Object* Resolve(const Json& reference, const WantedType& wanted, ReadContext& context);

    /// Has an asset that was written in an object's field last no longer than the scene in which that object ends.
    void TieTo(const Object& asset, const Object& holder);
    /// Destroys the assets whose holders are gone. Not during a load.
    void DropOrphans();

    /// The parsed file at `path` + ".json"; null when there is none.
    const Json* Document(const std::string& path);
    /// The "assets" of that file, if it is a collection.
    const Json* Collection(const std::string& path);

    /// Has the next Document of this file, named with its extension, read it again.
    void ForgetDocument(std::string_view file);

    /// Runs a load that may name further content, in circles too. If it throws, all that it loaded is forgotten;
    /// when the outermost one succeeds, its assets hear OnLoaded.
    void AllOrNothing(const std::function<void()>& load);

private:
    struct Entry {
        std::string key;
        std::unique_ptr<Object> object;
        Lifetime holder = {};  // Unbound for all that lives as long as the run.
    };

    Object* FindAuthored(const std::string& path);
    Object* FindImported(const std::string& path, const WantedType& wanted);
    Object& LoadTemplate(const std::string& path);
    Object& LoadAsset(const std::string& path, const Json& json, const std::string& defaultType, ReadContext& context);
    Object& Keep(const std::string& key, std::unique_ptr<Object> object);
    void AnnounceLoaded();

    std::map<std::string, Json, std::less<>> documents;
    std::vector<decltype(documents)::node_type> forgotten;  // A load under way may still point into them.
    std::vector<Entry> entries;                             // In the order they were loaded.
    std::map<std::string, Object*, std::less<>> byKey;
    std::vector<Ref<DataAsset>> unannounced;
    int depth = 0;
};

}  // namespace engine

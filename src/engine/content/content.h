#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Assets and templates by their path in the content, without an extension. T is an asset type, SceneObject for a
/// template, or a component type for that component on a template's root.
class Content {
public:
    /// Throws a DataError when it is missing, broken or no T.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return LoadAs(path, WantedType::Of<T>()).template As<T>();
    }

    /// Empty when there is no T at that path. A broken file is logged and also gives nothing.
    template <class T>
    static Ref<T> TryLoad(std::string_view path) {
        return TryLoadAs(path, WantedType::Of<T>()).template As<T>();
    }

    /// The paths of what lies in a folder or in the collection of that name, sorted.
    static std::vector<std::string> List(std::string_view folder);

private:
    static Ref<Object> LoadAs(std::string_view path, const WantedType& wanted);
    static Ref<Object> TryLoadAs(std::string_view path, const WantedType& wanted);
};

/// What code looks up by a name that it puts together: the content under "resources/".
class Resources {
public:
    /// Empty when there is no T at that path.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Content::TryLoad<T>(kFolder + std::string(path));
    }

    /// Every T in the folder, by name.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : Content::List(kFolder + std::string(folder))) {
            if (const Ref<T> resource = Content::TryLoad<T>(path)) {
                found.push_back(resource);
            }
        }
        return found;
    }

private:
    static constexpr const char* kFolder = "resources/";
};

}  // namespace engine

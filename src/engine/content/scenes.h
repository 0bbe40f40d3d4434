#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// How far the load of a scene has come.
struct SceneLoad {
    float progress = 0;  ///< From 0 to 1.
    bool done = false;   ///< The new scene has woken, or the load has failed.
    std::string error;   ///< Empty unless it failed; the old scene is then still there.
};

/// Changes the scene. The scene NAME is the file "scenes/NAME.json", shipped or in a mounted bundle, and
/// "scene_list.json" gives some of them an index. A later request replaces one that is still under way.
class Scenes {
public:
    /// Changes at the end of this frame. A missing or broken scene is logged, and the old one stays.
    static std::shared_ptr<const SceneLoad> Load(std::string_view name);
    static std::shared_ptr<const SceneLoad> Load(int index);
    /// The same, spread over several frames.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);

    /// Empty before the first scene.
    static const std::string& ActiveName();
    /// -1 for a scene that is not in the list.
    static int ActiveIndex();
    static std::vector<std::string> List();

    /// Loads the scene without entering it. Throws a DataError for what is wrong in it.
    static void Check(std::string_view name);

    /// With the new scene's name, after its objects have woken.
    static inline StaticEvent<std::string> onLoaded;
};

}  // namespace engine

#pragma once

// A location is loaded in two steps: AssetBundleLoaderManager makes its scene available, then SceneLoaderManager
// enters it. Both outlive the scene that asks, so wrap callbacks that capture a component in WhileAlive. Any callback
// may be empty.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/singleton.h"

namespace engine {
class Bundle;
class BundleLoad;
}  // namespace engine

namespace game {

/// Takes the part that is done, from 0 to 1.
using LoadProgress = std::function<void(float)>;
using LoadCallback = std::function<void()>;

/// Names a scene and the bundle that holds it.
class SceneSettings final : public DataAsset {
public:
    static void Describe(Schema<SceneSettings>& schema);

    const std::string& SceneName() const { return sceneName; }
    const std::string& SceneBundleName() const { return sceneBundleName; }

private:
    std::string sceneName;
    std::string sceneBundleName;
};

/// Where a scene comes from: the build itself, a bundle file of the read-only data folder, or a server.
enum class AssetLoader { buildSettings, local, server };

class AssetBundleLoaderSettings final : public DataAsset {
public:
    static void Describe(Schema<AssetBundleLoaderSettings>& schema);

    const std::string& SceneName() const { return sceneName; }
    AssetLoader LoadingType() const { return loadingType; }
    const std::string& ServerAddress() const { return serverAddress; }
    /// Selects the cached download.
    int BundleVersion() const { return bundleVersion; }

private:
    std::string sceneName;
    AssetLoader loadingType = AssetLoader::server;
    std::string serverAddress;
    int bundleVersion = 0;
};

class SceneLoaderManager final : public GenericSingletonClass<SceneLoaderManager> {
public:
    /// Waits five seconds of game time, then replaces the scene.
    void LoadScene(std::string sceneName, LoadProgress progress, LoadCallback end);

private:
    static Routine Load(std::string sceneName, LoadProgress progress, LoadCallback end);
};

/// Loads scene bundles and keeps them for the rest of the run. A bundle's address is its download address or, for a
/// file, its name.
class AssetBundleLoaderManager final : public GenericSingletonClass<AssetBundleLoaderManager> {
public:
    static void Describe(Schema<AssetBundleLoaderManager>& schema);

    /// Ends with exactly one of `success` and `fail`; for a scene of the build, before it returns.
    void LoadScene(Ref<SceneSettings> sceneSettings, LoadProgress progress, LoadCallback success, LoadCallback fail);
    void LoadScene(const LoadCallback& end) const;
    /// From the server that the latest LoadScene chose.
    void LoadSceneBundleFromServer(const std::string& bundleName, LoadProgress progress, LoadCallback success,
                                   LoadCallback fail);
    void LoadSceneBundleFromFile(const std::string& bundleName, LoadProgress progress, LoadCallback end,
                                 LoadCallback fail = {});

    /// Marks every kept bundle to be loaded afresh.
    void Clear();
    bool UseBundle() const { return useBundle; }

    /// The stored mark by which the next load of an address first drops every cached copy.
    static bool GetSceneCaching(std::string_view bundleName);
    static void SetSceneCaching(std::string_view bundleName, bool value);

private:
    struct Order {
        std::string name;
        std::string address;
        std::function<BundleLoad()> start;
        LoadProgress progress;
        LoadCallback success;
        LoadCallback fail;
    };

    Routine Fulfil(Order order);
    void Drop(const Order& order);
    void Finish(const std::string& address, const std::shared_ptr<BundleLoad>& load);

    /// A step of the download address.
    std::string bundleVersion = "1.0.0";
    bool useBundle = false;
    std::vector<Ref<AssetBundleLoaderSettings>> assetBundleLoaderSettings;

    Ref<AssetBundleLoaderSettings> currentAssetBundleLoaderSettings;
    std::map<std::string, std::shared_ptr<Bundle>> cacheBundles;
    std::vector<std::string> cacheBundlesName;
    /// By address, so that overlapping orders share one request.
    std::map<std::string, std::shared_ptr<BundleLoad>> loadsUnderWay;
};

}  // namespace game

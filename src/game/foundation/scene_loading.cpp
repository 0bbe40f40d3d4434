#include "game/foundation/scene_loading.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/bundle.h"
#include "engine/content/scenes.h"
#include "game/foundation/device_detector.h"
#include "game/foundation/player_prefs.h"

namespace game {
namespace {

constexpr float kSecondsBeforeSceneLoad = 5;

template <class... Arguments>
void CallIfSet(const std::function<void(Arguments...)>& callback, Arguments... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

std::string ReloadKey(std::string_view address) {
    return fmt::format("SceneCaching{}", address);
}

}  // namespace

void SceneSettings::Describe(Schema<SceneSettings>& schema) {
    schema.Field("sceneName", &SceneSettings::sceneName);
    schema.Field("sceneBundleName", &SceneSettings::sceneBundleName);
}

void AssetBundleLoaderSettings::Describe(Schema<AssetBundleLoaderSettings>& schema) {
    schema.Field("sceneName", &AssetBundleLoaderSettings::sceneName);
    schema.Field("loadingType", &AssetBundleLoaderSettings::loadingType);
    schema.Field("serverAddress", &AssetBundleLoaderSettings::serverAddress);
    schema.Field("bundleVersion", &AssetBundleLoaderSettings::bundleVersion);
}

void SceneLoaderManager::LoadScene(std::string sceneName, LoadProgress progress, LoadCallback end) {
    StartRoutine(Load(std::move(sceneName), std::move(progress), std::move(end)));
}

Routine SceneLoaderManager::Load(std::string sceneName, LoadProgress progress, LoadCallback end) {
    co_await Seconds(kSecondsBeforeSceneLoad);
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(sceneName);
    while (!load->done) {
        CallIfSet(progress, load->progress);
        co_await NextFrame();
    }
    CallIfSet(end);
}

void AssetBundleLoaderManager::Describe(Schema<AssetBundleLoaderManager>& schema) {
    schema.Field("bundleVersion", &AssetBundleLoaderManager::bundleVersion);
    schema.Field("useBundle", &AssetBundleLoaderManager::useBundle);
    schema.Field("assetBundleLoaderSettings", &AssetBundleLoaderManager::assetBundleLoaderSettings);
}

void AssetBundleLoaderManager::LoadScene(Ref<SceneSettings> sceneSettings, LoadProgress progress, LoadCallback success,
                                         LoadCallback fail) {
    const auto found = std::ranges::find_if(assetBundleLoaderSettings, [&](const auto& settings) {
        return settings->SceneName() == sceneSettings->SceneName();
    });
    currentAssetBundleLoaderSettings = found == assetBundleLoaderSettings.end() ? nullptr : *found;
    const std::string& name = sceneSettings->SceneBundleName();
    switch (currentAssetBundleLoaderSettings ? currentAssetBundleLoaderSettings->LoadingType() : AssetLoader::server) {
        case AssetLoader::buildSettings:
            return LoadScene(success);
        case AssetLoader::local:
            return LoadSceneBundleFromFile(name, std::move(progress), std::move(success), std::move(fail));
        case AssetLoader::server:
            return LoadSceneBundleFromServer(name, std::move(progress), std::move(success), std::move(fail));
    }
}

void AssetBundleLoaderManager::LoadScene(const LoadCallback& end) const {
    CallIfSet(end);
}

void AssetBundleLoaderManager::LoadSceneBundleFromServer(const std::string& bundleName, LoadProgress progress,
                                                         LoadCallback success, LoadCallback fail) {
    const Ref<AssetBundleLoaderSettings> settings = currentAssetBundleLoaderSettings;
    if (!settings) {
        Log::Error("Нет сцены с таким номером", this);
        CallIfSet(fail);
        return;
    }
    const std::string address = fmt::format("{}/{}/{}/{}", settings->ServerAddress(),
                                            EnumName(DeviceDetector::ThisDeviceType()), bundleVersion, bundleName);
    const auto start = [=] { return BundleLoad::FromWeb(bundleName, settings->BundleVersion(), address); };
    StartRoutine(Fulfil({bundleName, address, start, std::move(progress), std::move(success), std::move(fail)}));
}

void AssetBundleLoaderManager::LoadSceneBundleFromFile(const std::string& bundleName, LoadProgress progress,
                                                       LoadCallback end, LoadCallback fail) {
    const auto start = [=] { return BundleLoad::FromFile(bundleName, "AssetBundles/" + bundleName); };
    StartRoutine(Fulfil({bundleName, bundleName, start, std::move(progress), std::move(end), std::move(fail)}));
}

Routine AssetBundleLoaderManager::Fulfil(Order order) {
    if (GetSceneCaching(order.address)) {
        Drop(order);
    }
    if (cacheBundles.contains(order.address)) {
        co_await NextFrame();
        CallIfSet(order.success);
        co_return;
    }
    if (!loadsUnderWay.contains(order.address)) {
        loadsUnderWay.emplace(order.address, std::make_shared<BundleLoad>(order.start()));
    }
    const std::shared_ptr<BundleLoad> load = loadsUnderWay.at(order.address);
    while (!load->Poll()) {
        CallIfSet(order.progress, load->Progress());
        co_await NextFrame();
    }
    Finish(order.address, load);
    CallIfSet(load->Result() ? order.success : order.fail);
}

void AssetBundleLoaderManager::Drop(const Order& order) {
    BundleCache::ClearAllVersions(order.name);
    if (const auto kept = cacheBundles.find(order.address); kept != cacheBundles.end()) {
        kept->second->Unload();
    }
    cacheBundles.clear();
    std::erase(cacheBundlesName, order.address);
    SetSceneCaching(order.address, false);
}

void AssetBundleLoaderManager::Finish(const std::string& address, const std::shared_ptr<BundleLoad>& load) {
    // Of the orders that shared the load, only the first to see its end records it.
    if (std::erase_if(loadsUnderWay, [&](const auto& entry) { return entry.second == load; }) == 0) {
        return;
    }
    if (load->Result()) {
        cacheBundlesName.push_back(address);
        cacheBundles[address] = load->Result();
    } else {
        Log::Error(load->Error(), this);
    }
}

void AssetBundleLoaderManager::Clear() {
    for (const std::string& address : cacheBundlesName) {
        SetSceneCaching(address, true);
    }
}

bool AssetBundleLoaderManager::GetSceneCaching(std::string_view bundleName) {
    return PlayerPrefsHelper::GetBool(ReloadKey(bundleName));
}

void AssetBundleLoaderManager::SetSceneCaching(std::string_view bundleName, bool value) {
    PlayerPrefsHelper::SetBool(ReloadKey(bundleName), value);
}

namespace {

const Registration<SceneSettings, AssetBundleLoaderSettings, SceneLoaderManager, AssetBundleLoaderManager> registration;

}  // namespace
}  // namespace game

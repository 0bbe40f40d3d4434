/*
 * Builds scenes in three stages and swaps the active one at a fixed phase of the frame. A load
 * files a request with the SceneChanger and hands back a shared status; Advance moves the request
 * on and enters the scene once it is built. Until then the new objects stay detached, so a failed
 * build leaves the old scene in place. There is one request at a time, while Check runs the same
 * stages at once without one.
 */
#include "engine/content/scenes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/library.h"
#include "engine/content/tree_loader.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A scene on its way from the file to detached objects, one stage at a time.
class SceneBuild {
public:
    static constexpr int kStageCount = 3;

    explicit SceneBuild(std::string_view name) : name(name) {}

    const std::string& Name() const { return name; }
    int StagesDone() const { return stagesDone; }
    SceneObject& Objects() const { return *objects; }

    void RunStage() {
        // The count rises even if the stage throws, so a failed build must be dropped, not
        // resumed.
        switch (stagesDone++) {
            case 0:
                loader.emplace("scenes/" + name);
                break;
            case 1:
                objects = loader->CreateObjects();
                if (objects->ComponentCount() > 0) {
                    throw DataError(fmt::format("scenes/{}.json: a scene has children, but no components", name));
                }
                break;
            default:
                // All objects exist by now, so fields can refer to them. If one field fails, the
                // library forgets what this stage loaded.
                Service<Library>().AllOrNothing([this] { loader->ReadFields(); });
        }
    }

private:
    std::string name;
    int stagesDone = 0;
    std::optional<TreeLoader> loader;
    std::unique_ptr<SceneObject> objects;
};

class SceneChanger {
public:
    const std::string& ActiveName() const { return activeName; }

    std::shared_ptr<const SceneLoad> Request(std::string_view name, bool gradual) {
        // The caller of the replaced load still holds its status and learns here that the wait is
        // over.
        if (request) {
            *request->status = {0, true, fmt::format("The scene {} was asked for instead", name)};
        }
        request = std::make_unique<PendingLoad>(name, gradual);
        return request->status;
    }

    void Advance() {
        if (request && Build(*request)) {
            // Taken out first: the new scene may ask for the next one while it wakes.
            Enter(*std::exchange(request, nullptr));
        }
    }

private:
    struct PendingLoad {
        PendingLoad(std::string_view name, bool gradual) : build(name), gradual(gradual) {}

        SceneBuild build;
        std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
        bool gradual;
    };

    /// Returns whether the load has come to an end, good or bad.
    static bool Build(PendingLoad& load) {
        try {
            // A gradual load does one stage in each call, with progress 1/3, 2/3 and 1; otherwise
            // all three run in this one.
            do {
                load.build.RunStage();
            } while (!load.gradual && load.build.StagesDone() < SceneBuild::kStageCount);
        } catch (const std::exception& error) {
            load.status->error = fmt::format("The scene {} cannot be loaded: {}", load.build.Name(), error.what());
            return true;
        }
        load.status->progress = static_cast<float>(load.build.StagesDone()) / SceneBuild::kStageCount;
        return load.build.StagesDone() == SceneBuild::kStageCount;
    }

    void Enter(const PendingLoad& load) {
        load.status->done = true;
        if (!load.status->error.empty()) {
            Log::Error(load.status->error);
            return;
        }
        // The order matters: clearing ends the holders, which lets DropOrphans destroy the old
        // scene's own assets, while those of the new scene are held by its detached objects. The
        // name changes before Populate, so objects that wake see the new one.
        Scene::Clear();
        Service<Library>().DropOrphans();
        activeName = load.build.Name();
        Scene::Populate(load.build.Objects());
        Scenes::onLoaded(activeName);
    }

    std::string activeName;
    std::unique_ptr<PendingLoad> request;
};

const SystemRegistration changer(Phase::SceneChange, [] { Service<SceneChanger>().Advance(); });

}  // namespace

std::shared_ptr<const SceneLoad> Scenes::Load(std::string_view name) {
    return Service<SceneChanger>().Request(name, false);
}

std::shared_ptr<const SceneLoad> Scenes::Load(int index) {
    const std::vector<std::string> names = List();
    // A bad index leaves a pending request alone and returns a status that has already failed.
    // Without a scene_list.json, each index is bad.
    if (index < 0 || index >= std::ssize(names)) {
        const std::string error = fmt::format("scene_list.json: there is no scene with the index {}", index);
        Log::Error(error);
        return std::make_shared<SceneLoad>(SceneLoad{0, true, error});
    }
    return Load(names[static_cast<std::size_t>(index)]);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return Service<SceneChanger>().Request(name, true);
}

const std::string& Scenes::ActiveName() {
    return Service<SceneChanger>().ActiveName();
}

int Scenes::ActiveIndex() {
    const std::vector<std::string> names = List();
    const auto active = std::ranges::find(names, ActiveName());
    return active == names.end() ? -1 : static_cast<int>(active - names.begin());
}

std::vector<std::string> Scenes::List() {
    const Json* list = Service<Library>().Document("scene_list");
    return list ? FromJson<std::vector<std::string>>(*list) : std::vector<std::string>();
}

void Scenes::Check(std::string_view name) {
    // An exception passes on to the caller, and the detached objects end with build.
    for (SceneBuild build(name); build.StagesDone() < SceneBuild::kStageCount;) {
        build.RunStage();
    }
}

}  // namespace engine

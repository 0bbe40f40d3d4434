#include "engine/navigation/nav_mesh.h"

#include <optional>

#include "engine/navigation/path_finder.h"
#include "engine/physics/fixed_geometry.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

using navigation::Link;
using navigation::PathFinder;

/// A link can only reach into the next tile.
constexpr float kLongestLink = 24;
static_assert(kLongestLink + navigation::kLinkReach <= navigation::kTileSize);

struct Navigation {
    std::vector<Ref<NavMeshLink>> links;
    /// What `finder` was made from.
    std::vector<Link> placedLinks;
    std::uint64_t shapesVersion = 0;
    std::optional<PathFinder> finder;
};

}  // namespace

float NavMeshPath::Length() const {
    float length = 0;
    for (std::size_t index = 1; index < corners.size(); ++index) {
        length += glm::distance(corners[index - 1], corners[index]);
    }
    return length;
}

NavMeshPath NavMesh::CalculatePath(Vec3 from, Vec3 to) {
    if (!IsFinite(from) || !IsFinite(to)) {
        return {};
    }
    Navigation& navigation = Service<Navigation>();
    std::vector<Link> links;
    for (const Ref<NavMeshLink>& link : navigation.links) {
        links.push_back({link->WorldStart(), link->WorldEnd(), link->Bidirectional()});
    }
    if (!navigation.finder || navigation.shapesVersion != physics::FixedShapesVersion() ||
        navigation.placedLinks != links) {
        navigation.shapesVersion = physics::FixedShapesVersion();
        navigation.placedLinks = links;
        navigation.finder.emplace(navigation::Terrain{physics::FixedShapes(), std::move(links)});
    }
    return navigation.finder->Find(from, to);
}

void NavMeshLink::Describe(Schema<NavMeshLink>& schema) {
    schema.Field("start", &NavMeshLink::start);
    schema.Field("end", &NavMeshLink::end);
    schema.Field("bidirectional", &NavMeshLink::bidirectional);
}

void NavMeshLink::OnEnable() {
    if (glm::length(Horizontal(WorldEnd() - WorldStart())) > kLongestLink) {
        throw DataError("\"start\" and \"end\" of a link are too far apart");
    }
    Service<Navigation>().links.emplace_back(this);
}

void NavMeshLink::OnDisable() {
    std::erase(Service<Navigation>().links, Ref<NavMeshLink>(this));
}

namespace {

const Registration<NavMeshLink> registration;

/// A finder holds a copy of its terrain and all the tiles that its searches baked, half a megabyte after a rival
/// level. Once that terrain has changed, as when its scene is gone, the next search would make a new one anyway.
const SystemRegistration forgetting(Phase::SceneChange, [] {
    Navigation& navigation = Service<Navigation>();
    if (navigation.finder && navigation.shapesVersion != physics::FixedShapesVersion()) {
        navigation.finder.reset();
    }
});

}  // namespace
}  // namespace engine

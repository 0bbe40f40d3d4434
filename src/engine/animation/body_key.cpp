/*
 * Turns the JSON of a pose or keyframe into a BodyKey, in which a channel that was not written
 * stays unset. Reading recurses: the poses named under "pose" are resolved and merged first, then
 * the object's own channels are laid over them. Limb channels go through a table that maps a
 * written name to a limb and a kind of value. Merging and mirroring work channel by channel and
 * keep unset channels unset, which is what lets poses be stacked.
 */
#include "engine/animation/body_key.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kDeepestExtension = 32;
constexpr char kMirrorMark = '~';

template <class T>
void Override(std::optional<T>& value, const std::optional<T>& other) {
    if (other) {
        value = other;
    }
}

// A reflection that swaps left and right keeps the turn about the x axis and reverses those about
// the other two, so (10, 20, 30) becomes (10, -20, -30).
Vec3 MirroredAngles(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

std::optional<Vec3> Mapped(const std::optional<Vec3>& value, Vec3 (*map)(Vec3)) {
    return value ? std::optional(map(*value)) : std::nullopt;
}

/// The numbers of a list from `first` on; those left out are 0.
template <std::size_t Count>
std::array<float, Count> ReadNumbers(const Json& json, std::size_t first = 0) {
    const Json::Array& items = json.AsArray();
    if (items.size() > first + Count) {
        json.Fail(fmt::format("expected at most {} values", first + Count));
    }
    std::array<float, Count> numbers{};
    // A short list leaves the tail at 0: [5, 7] read as a triple gives (5, 7, 0).
    for (std::size_t index = first; index < items.size(); ++index) {
        numbers[index - first] = items[index].AsFloat();
    }
    return numbers;
}

Vec3 ReadTriple(const Json& json, std::size_t first = 0) {
    const auto [x, y, z] = ReadNumbers<3>(json, first);
    return {x, y, z};
}

LimbKey ReadEnd(const Json& json, LimbKey::Mode mode) {
    LimbKey key;
    const bool hasList = json.IsArray() && !json.AsArray().empty();
    const Json& first = hasList ? json.AsArray().front() : json;
    // A plain "hold" leaves the turn unset, so that the end keeps the rotation it is held with.
    // The list form always sets one: ["hold", 0, 90] gives (0, 90, 0).
    if (first.IsString() && first.AsString() == "hold") {
        key.mode = LimbKey::Mode::Held;
        key.turn = hasList ? std::optional(ReadTriple(json, 1)) : std::nullopt;
        return key;
    }
    if (!hasList || json.AsArray().size() < 3) {
        json.Fail(R"(expected [x, y, z], [x, y, z, pitch, yaw, roll], "hold" or ["hold", pitch, yaw, roll])");
    }
    const auto [x, y, z, pitch, yaw, roll] = ReadNumbers<6>(json);
    key.mode = mode;
    key.position = {x, y, z};
    // Without angles the turn is unset rather than zero, and the limb's solver picks a rotation. A
    // fourth number is enough to set it, with the others at 0.
    key.turn = json.AsArray().size() > 3 ? std::optional(Vec3(pitch, yaw, roll)) : std::nullopt;
    return key;
}

enum class LimbChannel { Angles, Carried, Pinned, Swivel, Curl };

struct LimbChannelName {
    std::string_view one;  ///< Takes L or R.
    std::string_view both;
    IkGoal right;
    LimbChannel channel;
};

constexpr LimbChannelName kLimbChannels[] = {
    {"arm", "arms", IkGoal::RightHand, LimbChannel::Angles},
    {"hand", "hands", IkGoal::RightHand, LimbChannel::Carried},
    {"pinHand", "pinHands", IkGoal::RightHand, LimbChannel::Pinned},
    {"elbow", "elbows", IkGoal::RightHand, LimbChannel::Swivel},
    {"grip", "grips", IkGoal::RightHand, LimbChannel::Curl},
    {"leg", "legs", IkGoal::RightFoot, LimbChannel::Angles},
    {"foot", "feet", IkGoal::RightFoot, LimbChannel::Carried},
    {"pinFoot", "pinFeet", IkGoal::RightFoot, LimbChannel::Pinned},
    {"knee", "knees", IkGoal::RightFoot, LimbChannel::Swivel},
    {"toe", "toes", IkGoal::RightFoot, LimbChannel::Curl},
};

BodyKey ReadLimbChannel(LimbChannel channel, IkGoal limb, const Json& value) {
    BodyKey key;
    switch (channel) {
        case LimbChannel::Angles:
            key.limbs[limb].emplace().angles = ReadNumbers<6>(value);
            break;
        case LimbChannel::Carried:
            key.limbs[limb] = ReadEnd(value, LimbKey::Mode::Carried);
            break;
        case LimbChannel::Pinned:
            key.limbs[limb] = ReadEnd(value, LimbKey::Mode::Pinned);
            break;
        case LimbChannel::Swivel:
            key.swivels[limb] = value.AsFloat();
            break;
        case LimbChannel::Curl:
            key.curls[limb] = value.AsFloat();
            break;
    }
    return key;
}

BodyKey ReadLimbs(std::string_view name, const Json& value) {
    for (const auto& [one, both, right, channel] : kLimbChannels) {
        if (name == both) {
            BodyKey key = ReadLimbChannel(channel, right, value);
            // The key speaks only for the right limb here and its mirror image only for the left,
            // so the merge fills in one side without touching the other.
            key.Merge(key.Mirrored());
            return key;
        }
        // The length is checked too, so that only the stem plus one letter matches: "handL" does,
        // "handLL" does not.
        if (name.size() == one.size() + 1 && name.starts_with(one) && (name.back() == 'L' || name.back() == 'R')) {
            return ReadLimbChannel(channel, name.back() == 'R' ? right : Opposite(right), value);
        }
    }
    value.Fail(fmt::format("a pose has no channel \"{}\"", name));
}

void ReadChannel(BodyKey& key, std::string_view name, const Json& value) {
    if (name == "root") {
        key.root = ReadTriple(value);
    } else if (name == "yaw") {
        key.yaw = value.AsFloat();
    } else if (name == "pelvis") {
        key.pelvis = ReadTriple(value);
    } else if (name == "hips") {
        key.hips = ReadTriple(value);
    } else if (name == "spine") {
        key.spine = ReadTriple(value);
    } else if (name == "head") {
        key.head = ReadTriple(value);
    } else if (name != "pose" && name != "t") {
        // Any other name must be a limb channel, or ReadLimbs rejects it. "pose" is consumed by
        // Read, and "t" is passed over.
        key.Merge(ReadLimbs(name, value));
    }
}

BodyKey Read(const Json& json, const PoseFinder& findPose, int depth);

BodyKey ReadNamed(const Json& reference, const PoseFinder& findPose, int depth) {
    const std::string_view text = reference.AsString();
    const bool mirrored = text.starts_with(kMirrorMark);
    const std::string_view name = text.substr(mirrored ? 1 : 0);
    const Json* definition = findPose(name);
    if (!definition) {
        reference.Fail(fmt::format("there is no pose \"{}\"", name));
    }
    // Poses that name each other in a circle would recurse without end. The depth starts at 0 and
    // grows by one per nested name, so 33 levels pass and the next fails.
    if (depth > kDeepestExtension) {
        reference.Fail(fmt::format("the pose \"{}\" extends itself", name));
    }
    const BodyKey key = Read(*definition, findPose, depth + 1);
    // The mirroring applies to the resolved pose, including all it took from its own bases.
    return mirrored ? key.Mirrored() : key;
}

BodyKey Read(const Json& json, const PoseFinder& findPose, int depth) {
    BodyKey key;
    if (const Json* bases = json.Find("pose")) {
        // A single name is wrapped in a list to share the loop. Bases merge in order, so in ["a",
        // "b"] the channels of b win over those of a.
        for (const Json& base : bases->IsArray() ? bases->AsArray() : Json::Array{*bases}) {
            key.Merge(ReadNamed(base, findPose, depth));
        }
    }
    // This must follow the bases, since own channels are meant to replace inherited ones.
    for (const auto& [name, value] : json.AsObject()) {
        ReadChannel(key, name, value);
    }
    return key;
}

}  // namespace

// Root and yaw stay unset, so merging this key into another leaves the other's travel alone.
BodyKey BodyKey::Rest(Vec3 pelvis) {
    BodyKey key;
    key.pelvis = pelvis;
    key.hips = key.spine = key.head = Vec3(0);
    key.limbs.fill(LimbKey());
    key.swivels.fill(0.0f);
    key.curls.fill(0.0f);
    return key;
}

void BodyKey::Merge(const BodyKey& other) {
    Override(root, other.root);
    Override(yaw, other.yaw);
    Override(pelvis, other.pelvis);
    Override(hips, other.hips);
    Override(spine, other.spine);
    Override(head, other.head);
    for (const IkGoal limb : kLimbs) {
        // A limb's key is replaced whole, not field by field. The arm, hand and pin channels share
        // this slot, so a later [x, y, z] also drops an earlier turn or set of joint angles.
        Override(limbs[limb], other.limbs[limb]);
        Override(swivels[limb], other.swivels[limb]);
        Override(curls[limb], other.curls[limb]);
    }
}

BodyKey BodyKey::Mirrored() const {
    BodyKey key;
    key.root = Mapped(root, engine::Mirrored);
    key.yaw = yaw ? std::optional(-*yaw) : std::nullopt;
    key.pelvis = Mapped(pelvis, engine::Mirrored);
    key.hips = Mapped(hips, MirroredAngles);
    key.spine = Mapped(spine, MirroredAngles);
    key.head = Mapped(head, MirroredAngles);
    for (const IkGoal limb : kLimbs) {
        // Swivels, curls and joint angles cross over with their signs unchanged, because they are
        // measured relative to the limb's own side. Only positions and turns need reflecting.
        key.swivels[limb] = swivels[Opposite(limb)];
        key.curls[limb] = curls[Opposite(limb)];
        if (auto& mirrored = key.limbs[limb] = limbs[Opposite(limb)]) {
            mirrored->position = engine::Mirrored(mirrored->position);
            mirrored->turn = Mapped(mirrored->turn, MirroredAngles);
        }
    }
    return key;
}

BodyKey ReadBodyKey(const Json& json, const PoseFinder& findPose) {
    return Read(json, findPose, 0);
}

}  // namespace engine

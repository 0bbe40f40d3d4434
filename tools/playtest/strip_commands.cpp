// Strips of frames: several moments of a move side by side in one picture.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace engine;

constexpr glm::ivec2 kCell{320, 400};
constexpr int kGutter = 2;
constexpr int kColumns = 6;
constexpr float kCameraDistance = 4.6f;
constexpr float kCameraPitch = 6;
constexpr float kEyeHeight = 1.1f;
/// The camera follows the hips this much, and the root for the rest, so that a bounce still shows.
constexpr float kHipsFollowing = 0.4f;
constexpr Color kFloorColor{0.85f, 0.86f, 0.89f};
constexpr Color kBoxColor{0.9f, 0.83f, 0.68f};

// The settings go in as JSON through the type's own reader. The high priority is meant to put this
// camera ahead of the game's while it is active.
Ref<SceneObject> MakeCamera() {
    const Ref<SceneObject> object = SceneObject::Create("Strip Camera");
    ReadContext context;
    TypeOf<Camera>().Read(&*object->Add<Camera>(), Json::Parse(R"({"fieldOfView": 32, "priority": 1000})"), context);
    return object;
}

// Collects shots into one picture, filled row by row from the first cell. It is sized for count
// shots, so call Shoot at most that often, then Save. The strip owns its camera and destroys it
// even when a command throws; a copy would destroy the same camera twice, hence no copying.
class Strip {
public:
    Strip(int count, float heading)
        : picture(glm::ivec2(std::min(count, kColumns), (count + kColumns - 1) / kColumns) * (kCell + kGutter)),
          camera(MakeCamera()) {
        // The angle is set once for the whole strip, and Shoot only moves the camera, so a turn of
        // the figure shows from cell to cell.
        camera->SetRotation(Euler(kCameraPitch, heading, 0));
        camera->SetActive(false);
    }
    ~Strip() { camera->Destroy(); }
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;

    /// The camera is on only for the shot, since the game steers by the main one.
    void Shoot(Vec3 root, Vec3 hips) {
        // With the root at 0 and the hips at 0.9 the camera aims at 1.02. If the hips rise to 1.4
        // it aims at 1.22, so 0.3 of the 0.5 rise stays visible. Sideways it follows the hips
        // fully.
        const Vec3 target(hips.x, Lerp(root.y + kEyeHeight, hips.y, kHipsFollowing), hips.z);
        camera->SetPosition(target - camera->Forward() * kCameraDistance);
        camera->SetActive(true);
        const glm::ivec2 screen = Screen::Size();
        // The screen takes the size of a cell so that the captured pixels fit the rectangle they
        // are written to; the old size comes back afterwards.
        Screen::SetSize(kCell);
        // Shot 7, counting from 0, lands in column 1 of row 1, with its corner at (322, 402).
        const glm::ivec2 corner = glm::ivec2(shots % kColumns, shots / kColumns) * (kCell + kGutter);
        picture.Write(corner, kCell, Service<Renderer>().Capture().Pixels());
        Screen::SetSize(screen);
        camera->SetActive(false);
        ++shots;
    }

    void Save(const std::string& file) const { picture.SavePng(file); }

private:
    Texture picture;
    Ref<SceneObject> camera;
    int shots = 0;
};

int ReadCount(Arguments& arguments) {
    const int count = arguments.Empty() ? 2 * kColumns : arguments.Integer();
    // Both commands may divide by count - 1 to space their frames, which a count of 1 would turn
    // into a division by zero.
    if (count < 2) {
        throw std::runtime_error("a strip has at least two frames");
    }
    return count;
}

// Tagged objects without an animator are passed over; the first one that has it is taken.
Ref<Animator> FindAthlete() {
    for (const Ref<SceneObject>& object : Scene::FindAllTagged("Player")) {
        if (const Ref<Animator> animator = object->Get<Animator>()) {
            return animator;
        }
    }
    throw std::runtime_error("there is no athlete");
}

void AddBox(Vec3 centre, Vec3 size, Color color) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    box->SetPosition(centre);
    const Ref<Mesh> mesh = box->Add<Mesh>();
    Primitive primitive;
    primitive.size = size;
    mesh->SetShape(primitive);
    mesh->SetTint(color);
    mesh->SetMaterial(Content::Load<Material>("world/materials/paving"));
}

const Command strip("strip", "FILE SECONDS YAW [COUNT]",
                    "lets time pass and writes frames of the athlete; YAW 0 is from behind, 90 from the right",
                    [](Player& player, Arguments& arguments) {
                        const std::string file = arguments.Word();
                        const float seconds = arguments.Number();
                        const float yaw = arguments.Number();
                        const int count = ReadCount(arguments);
                        const Ref<Animator> athlete = FindAthlete();
                        // The camera's heading is relative to where the athlete faces at the
                        // start: facing 30 with YAW 90 gives -60.
                        Strip frames(count, EulerAngles(athlete->Owner().Rotation()).y - yaw);
                        const double start = Time::RealNow();
                        for (int index = 0; index < count; ++index) {
                            // Over 2 seconds, 5 frames fall due at 0, 0.5, 1, 1.5 and 2. Each time
                            // counts from the start and not from the last shot, so lateness does
                            // not add up. When one game frame passes two due times, both shots
                            // show the same moment.
                            const double due = start + double{seconds} * index / (count - 1);
                            while (Time::RealNow() < due) {
                                player.RunFrame();
                            }
                            frames.Shoot(athlete->Owner().DrawPosition(),
                                         athlete->BoneObject(Bone::Hips)->DrawPosition());
                        }
                        frames.Save(file);
                    });

void DrawClip(Player& player, Arguments& arguments) {
    const std::string file = arguments.Word();
    const Ref<AnimationClip> clip = Content::Load<AnimationClip>(arguments.Word());
    const float yaw = arguments.Number();
    const int count = ReadCount(arguments);
    // This check stands before the scene is cleared, so a clip without a body leaves the scene as
    // it was.
    if (!clip->Body()) {
        throw std::runtime_error("the clip moves no figure");
    }
    Scene::Clear();
    if (arguments.Empty()) {
        // Centred at -0.5 and 1 high, the floor has its top at height 0.
        AddBox({0, -0.5f, 0}, {40, 1, 40}, kFloorColor);
    }
    while (!arguments.Empty()) {
        // The centre is read in a statement of its own because C++ does not fix the order in which
        // arguments of one call are evaluated.
        const Vec3 centre = arguments.Vector();
        AddBox(centre, arguments.Vector(), kBoxColor);
    }
    const Ref<SceneObject> figure = Instantiate(Content::Load<SceneObject>("athlete/figure"));
    const Rig rig(*figure, Content::Load<Skeleton>("athlete/skeleton"));
    Strip frames(count, -yaw);
    for (int index = 0; index < count; ++index) {
        // Time is a fraction of the clip. Four frames of a loop fall at 0, 0.25, 0.5 and 0.75, as
        // its end would repeat its start; otherwise they fall at 0, 1/3, 2/3 and 1.
        const float time = static_cast<float>(index) / static_cast<float>(clip->Loops() ? count : count - 1);
        // The root's movement since time 0 is used as the place itself, so the figure travels from
        // the origin and boxes must be placed to match.
        const Place root = clip->Body()->RootBetween(0, time).ToPlace();
        figure->SetPosition(root.position);
        figure->SetRotation(root.rotation);
        rig.Show(clip->Body()->PoseAt(time));
        // The frame runs after the pose is set and before the shot, so that the scene is brought
        // up to date with it.
        player.RunFrame();
        frames.Shoot(root.position, rig.ObjectOf(Bone::Hips)->Position());
    }
    frames.Save(file);
    const Overreach& worst = clip->Body()->WorstOverreach();
    fmt::print("{}: {} falls {:.3f} m short at t={:.2f}\n", clip->Path(), EnumName(worst.limb), worst.distance,
               worst.time);
}

const Command clipStrip("clipstrip", "FILE CLIP YAW [COUNT [X Y Z SX SY SZ]...]",
                        "replaces the scene with a floor, or those boxes, and writes frames of a clip", DrawClip);

}  // namespace
}  // namespace playtest

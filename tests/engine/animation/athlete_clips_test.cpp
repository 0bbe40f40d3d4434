/*
 * Checks the athlete's own clips for faults that show on screen: limbs stretched beyond their
 * reach, joints sunk into the ground and feet that slide. The first test samples poses straight
 * from the clips and the skeleton, without a scene. The second plays the controller in a scene and
 * compares the toes from frame to frame, since sliding depends on how the blend and the root
 * motion fit together.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace engine {
namespace {

using testing_support::TestRun;

constexpr std::string_view kAthlete = R"({"children": [{"template": "athlete/figure"}],
  "Animator": {"controller": "athlete/animator", "clock": "Step", "applyRootMotion": true}})";

// Gathers the clips under the given topics, skipping paths that yield no clip.
std::vector<Ref<AnimationClip>> ClipsOf(std::initializer_list<std::string> topics) {
    std::vector<Ref<AnimationClip>> clips;
    for (const std::string& topic : topics) {
        for (const std::string& path : Content::List("athlete/moves/" + topic)) {
            if (const Ref<AnimationClip> clip = Content::TryLoad<AnimationClip>(path)) {
                clips.push_back(clip);
            }
        }
    }
    return clips;
}

TEST(AthleteClips, MovesOnTheGroundReachTheirMarksAndStayAboveIt) {
    // How much body lies round each joint, at the least.
    constexpr std::pair<Bone, float> kFlesh[] = {
        {Bone::Hips, 0.1f},          {Bone::Chest, 0.09f},     {Bone::Head, 0.08f},     {Bone::RightShin, 0.03f},
        {Bone::RightForearm, 0.02f}, {Bone::RightFoot, 0.05f}, {Bone::RightToes, 0.0f}, {Bone::RightFingertips, -0.01f},
    };
    constexpr int kMoments = 100;
    TestRun run;
    const Ref<Skeleton> skeleton = Content::Load<Skeleton>("athlete/skeleton");
    const std::vector<Ref<AnimationClip>> clips = ClipsOf({"ground", "air", "low", "ceremony"});
    // An empty list would let the loops below pass without checking a single clip.
    ASSERT_FALSE(clips.empty());
    for (const Ref<AnimationClip>& clip : clips) {
        const Overreach& worst = clip->Body()->WorstOverreach();
        EXPECT_LT(worst.distance, 0.02f) << clip->Path() << " " << EnumName(worst.limb) << " at " << worst.time;
        for (const auto& [bone, flesh] : kFlesh) {
            std::pair<float, float> lowest{kInfinity, 0};
            for (int moment = 0; moment <= kMoments; ++moment) {
                const float time = static_cast<float>(moment) / kMoments;
                for (const Bone sided : {bone, Opposite(bone)}) {
                    // Pairs compare by height first, so the minimum carries along the time at
                    // which it occurred, for the message. Both sides of the body share one
                    // minimum, and moments 0 to 100 include both ends of the clip.
                    lowest = std::min(lowest, {skeleton->PlaceOf(clip->Body()->PoseAt(time), sided).position.y, time});
                }
            }
            EXPECT_GT(lowest.first, flesh) << clip->Path() << " " << EnumName(bone) << " at " << lowest.second;
        }
    }
}

TEST(AthleteClips, APlantedFootDoesNotSlideAtAnyPace) {
    struct Pace {
        const char* state;
        float forward;
        float speed;
    };
    constexpr Pace kPaces[] = {{"Grounded", 0.12f, 0.72f}, {"Grounded", 0.25f, 1.5f}, {"Grounded", 0.42f, 2.4f},
                               {"Grounded", 0.6f, 3.6f},   {"Grounded", 0.8f, 4.7f},  {"Grounded", 1, 6},
                               {"Crouch", 1, 2.2f}};
    constexpr float kPlantedHeight = 0.024f;
    // Metres a second. The toe joint lies above the sole, so it creeps while the heel lifts.
    constexpr float kCreep = 0.15f;
    constexpr int kSteps = 200;
    for (const auto& [state, forward, speed] : kPaces) {
        // One frame must be one step here, because the slip below is divided by the length of a
        // step.
        TestRun run({.framesPerSecond = 50});
        run.Enter(kAthlete);
        const Ref<Animator> animator = Scene::Find<Animator>();
        animator->CrossFade(state, 0);
        animator->SetFloat("Forward", forward);
        run.RunFrames(2);
        const Vec3 start = animator->Owner().Position();
        const Ref<SceneObject> toes = animator->BoneObject(Bone::LeftToes);
        std::vector<float> slips;
        for (int step = 0; step < kSteps; ++step) {
            const Vec3 before = toes->Position();
            run.RunFrame();
            // Both ends of the step have to be low; a foot that is landing or lifting moves
            // rightly and would count as sliding.
            if (std::max(before.y, toes->Position().y) < kPlantedHeight) {
                slips.push_back(glm::length(Horizontal(toes->Position() - before)) / Time::Step());
            }
        }
        SCOPED_TRACE(testing::Message() << state << " at " << forward);
        // Travel over 200 steps, which at 0.02 seconds each is 4 seconds: a pace of 6 has to cover
        // about 24 metres.
        EXPECT_NEAR((animator->Owner().Position() - start).z / (kSteps * Time::Step()), speed, 0.1f);
        // More than 20 samples are needed for the median to mean something, and an empty list
        // would have no middle element to read. The median lets brief slips at touchdown and
        // lift-off pass, but not a foot that slides for most of its stance.
        ASSERT_GT(slips.size(), kSteps / 10u);
        std::ranges::sort(slips);
        EXPECT_LT(slips[slips.size() / 2], kCreep);
    }
}

}  // namespace
}  // namespace engine

/*
 * Exercises the engine's core with small inputs: events, state that belongs to one run, JSON and
 * the records mapped to it, rotations and curves. The event and run tests construct a TestRun
 * first, since their listeners, counters and random numbers belong to a run. The remaining tests
 * call plain functions and compare text or numbers.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/schema.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing_support::TestRun;

// Each handler appends its digit, so the string shows who was called and in what order. One takes
// no argument although Event<int> passes one, which a listener may ignore.
struct Tally final : Component {
    void One() { *heard += "1"; }
    void Two(int) { *heard += "2"; }

    static inline RunLocal<std::string> heard;
};

TEST(Event, KeepsDuplicatesAndRemovesTheLastEqualListener) {
    TestRun run;
    Tally& tally = *SceneObject::Create("Tally")->Add<Tally>();
    Event<int> event;
    event.Add(&tally, &Tally::One);
    event.Add(&tally, &Tally::Two);
    event.Add(&tally, &Tally::One);
    event(0);
    // The listeners are One, Two, One. Taking away the last One leaves "12", where taking the
    // first would leave "21".
    event.Remove(&tally, &Tally::One);
    event(0);
    EXPECT_EQ(*Tally::heard,
              "121"
              "12");
}

TEST(Event, RaisesOverASnapshotButNeverCallsADestroyedObject) {
    TestRun run;
    const Ref<Tally> tally = SceneObject::Create("Tally")->Add<Tally>();
    Event<int> event;
    // Two is removed while the event is being raised, yet is still heard in that round because the
    // round works on a snapshot.
    event.Add([&] { event.Remove(tally.Pointer(), &Tally::Two); });
    event.Add(tally.Pointer(), &Tally::Two);
    event.Add(tally.Pointer(), &Tally::One);
    event(0);
    EXPECT_EQ(*Tally::heard, "21");

    tally->Destroy();
    run.RunFrame();
    event(0);
    EXPECT_EQ(*Tally::heard, "21");
    // Only the lambda is left, as Two was removed and One went with its object.
    EXPECT_EQ(event.ListenerCount(), 1);
    EXPECT_THAT([&] { tally->One(); },
                ThrowsMessage<std::exception>(HasSubstr("Tally is used, but its target is destroyed")));
}

TEST(Run, ARelaunchStartsCleanAndRepeatsItsRandomNumbers) {
    // Both are static and so outlive the relaunch, which must drop the listener and put the
    // counter back to 3.
    static const StaticEvent<> event;
    static const RunLocal<int> lives{3};
    TestRun run;
    event.Add([] { --*lives; });
    event();
    EXPECT_EQ(*lives, 2);
    const auto first = Random().Bits();

    run.Relaunch();
    event();
    EXPECT_EQ(*lives, 3);
    EXPECT_EQ(Random().Bits(), first);
}

TEST(Json, BadTextIsAnErrorWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "f:1:"},
        {"{\n\"a\": 1,\n}", "f:3:"},
        {"[1]\n[2]", "f:2:"},
        {"{\"a\": 1,\n \"a\": 2}", "f:2: \"a\" is given twice"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Json::ParseAuthored(text, "f"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // Parse, unlike ParseAuthored, accepts a repeated key: the later value wins but keeps the
    // first one's place.
    EXPECT_EQ(Json::Parse(R"({"b": 1, "a": [0.5, null], "b": "é"})").Dump(), R"({"b":"é","a":[0.5,null]})");
}

struct Row {
    static void Describe(Schema<Row>& schema) {
        schema.Field("name", &Row::name);
        schema.Field("share", &Row::share);
        schema.Field("marks", &Row::marks);
    }

    std::string name = "nobody";
    float share = 0;
    std::vector<int> marks;
};

TEST(Records, MapToJsonAndTolerateWhatOutsideDataAddsOrLacks) {
    EXPECT_EQ(ToJson(Row{"Ada", 0.1f, {1, 2}}).Dump(), R"({"name":"Ada","share":0.1,"marks":[1,2]})");
    // An unknown key is skipped, and null leaves the member's default.
    const auto row = FromJson<Row>(Json::Parse(R"({"extra": 1, "name": null, "marks": [3]})"));
    EXPECT_EQ(row.name, "nobody");
    EXPECT_THAT(row.marks, ElementsAre(3));
    // 1e99 does not fit an int, and the error names the record and the field.
    EXPECT_THAT([] { FromJson<Row>(Json::Parse(R"({"marks": [1e99]})")); },
                ThrowsMessage<DataError>(HasSubstr("Row.marks")));
}

TEST(Maths, RotationsAreLeftHandedAndSurviveTheWayThroughAngles) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, kDown), 1e-6f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so several triples of angles
    // mean one rotation. The rotations are compared for that reason, not the angles.
    for (const float pitch : {-90.0f, -40.0f, 0.0f, 75.0f, 90.0f}) {
        for (const float yaw : {0.0f, 37.0f, 180.0f, 250.0f}) {
            const Quat rotation = Euler(pitch, yaw, 20);
            EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.1f) << pitch << " " << yaw;
            EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.1f) << pitch << " " << yaw;
        }
    }
}

TEST(Curve, RunsStraightOrByItsSlopesAndHoldsItsEnds) {
    // The keys are given out of order. A quarter of the way from 10 to 30 is 15, and outside the
    // keys the nearest end value holds.
    const Curve straight({{2, 30}, {0, 10}});
    EXPECT_FLOAT_EQ(straight.Evaluate(-1), 10);
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 15);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 30);
    EXPECT_FLOAT_EQ(Curve({{0, 0, 0}, {2, 1, 0}}).Evaluate(0.5f), Eased(Ease::InOut, 0.25f));
}

}  // namespace

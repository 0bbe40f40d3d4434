/*
 * Covers three services that outlive a single call: the object pool, the scene singleton and the
 * global event table. Pool elements are filed under an id and given out again only after they were
 * returned to it. The singleton and the event table are shared by the whole run, so their tests
 * follow them through scene changes and the destruction of their objects.
 */
#include "game/foundation/pool.h"

#include <gmock/gmock.h>

#include "game/controller/global_events.h"
#include "game/foundation/singleton.h"
#include "support/test_run.h"

namespace game {
namespace {

using testing_support::TestRun;

class PoolTest : public testing::Test {
protected:
    PoolTest() {
        run.Enter(
            R"({"name": "Shelf"}, {"name": "Ball", "active": false}, {"position": [1, 2, 3], "Pool": {"place": "#Shelf"}})");
        pool = Scene::Find<Pool>();
        // Ball is inactive, so it is picked by its place among the roots.
        ball = Scene::Roots().at(1);
    }

    TestRun run;
    Ref<Pool> pool;
    Ref<SceneObject> ball;
};

TEST_F(PoolTest, ReusesOnlyWhatWasReturnedToThatId) {
    const Ref<SceneObject> first = pool->GetPoolElement(ball, "ball");
    EXPECT_EQ(first->Path(), "Shelf/Ball");
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    EXPECT_NE(pool->GetPoolElement(ball, "ball"), first);

    pool->DisablePoolElement(first, 1);
    // The return is due after 1 second of game time. Two seconds with the time scale at 0 must not
    // trigger it, but 1.1 seconds at normal speed must.
    Time::SetScale(0);
    run.Wait(2);
    EXPECT_TRUE(first->ActiveSelf());
    Time::SetScale(1);
    run.Wait(1.1);
    // Ids are case-sensitive: "Ball" gets a new object although one is waiting under "ball".
    EXPECT_NE(pool->GetPoolElement(ball, "Ball"), first);
    EXPECT_EQ(pool->GetPoolElement(ball, "ball"), first);
}

TEST_F(PoolTest, GivesNothingWithoutATemplateAndPassesOverTheDestroyed) {
    const Ref<SceneObject> first = pool->GetPoolElement(ball, "ball");
    EXPECT_FALSE(pool->GetPoolElement(nullptr, "ball"));
    EXPECT_EQ(run.TakeErrors(), "Prefab is absent");

    // Clearing returns the elements to the pool and does not destroy them. The destroyed one must
    // be skipped, while the second is handed out again after the next clearing.
    pool->ClearPool();
    first->Destroy();
    const Ref<SceneObject> second = pool->GetPoolElement(ball, "ball");
    run.RunFrame();
    pool->ClearPool();
    EXPECT_TRUE(second);
    EXPECT_EQ(pool->GetPoolElement(ball, "ball"), second);
}

class Referee final : public GenericSingletonClass<Referee> {};

class EarlyAsker final : public Component {
    // This component comes first in the scene, so it asks for the singleton before Referee has
    // woken. The one in the scene must be found, not a new one created.
    void OnWake() override { Referee::Instance(); }
};

const Registration<Referee, EarlyAsker> registration;

TEST(Singleton, TheFirstServesTheWholeRunEvenIfAskedForBeforeItWakes) {
    TestRun run;
    run.Enter(R"({"EarlyAsker": {}}, {"name": "First", "Referee": {}})");
    run.Enter(R"({"name": "Second", "Referee": {}})");
    run.RunFrame();
    EXPECT_EQ(Referee::Instance()->Owner().Name(), "First");
    // First survives the scene change, and the newcomer is removed as a duplicate.
    EXPECT_EQ(Scene::Roots().size(), 1);

    Referee::Instance()->Owner().Destroy();
    run.RunFrame();
    // With none left, asking creates a new object named after the type.
    EXPECT_EQ(Referee::Instance()->Owner().Name(), "Referee");
}

TEST(GlobalEvents, ListenersLastUntilTheyAreDestroyedOrANewHostWakes) {
    TestRun run;
    std::vector<float> heard;
    const Ref<EarlyAsker> listener = SceneObject::Create("Listener")->Add<EarlyAsker>();
    GlobalEvents::AddEvent("Damage", listener.Pointer(), [&](Ref<SceneObject>, const std::any& amount) {
        heard.push_back(std::any_cast<float>(amount));
    });
    // This listener has no owner, so destroying Listener leaves it in place. Amount 1 reaches
    // both, 2 goes to a name that differs in case and reaches nobody, 3 reaches only this one, and
    // 4 comes after a new host has emptied the table.
    GlobalEvents::AddEvent("Damage", [&] { heard.push_back(0); });
    GlobalEvents::ExecuteEvent("Damage", nullptr, 1.0f);
    GlobalEvents::ExecuteEvent("damage", nullptr, 2.0f);
    listener->Destroy();
    run.RunFrame();
    GlobalEvents::ExecuteEvent("Damage", nullptr, 3.0f);
    run.Enter(R"({"GlobalEvents": {}})");
    GlobalEvents::ExecuteEvent("Damage", nullptr, 4.0f);
    EXPECT_THAT(heard, testing::ElementsAre(1, 0, 0));
}

}  // namespace
}  // namespace game

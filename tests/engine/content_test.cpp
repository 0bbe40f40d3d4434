/*
 * Writes small JSON files into a run's content and checks what loading makes of them: objects from
 * templates, copies, assets that refer to one another, and errors. The types below exist to be
 * filled from that JSON; their Describe functions name the fields and operations it may use, and
 * the registration makes the type names known. Recipe and Wired refer to each other, so that
 * circles between assets and objects can be built.
 */
#include "engine/content/content.h"

#include <gmock/gmock.h>

#include "engine/content/scenes.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing_support::TestRun;

// Declared ahead because Recipe holds a reference to it, while Wired in turn holds one to Recipe.
struct Wired;

struct Recipe final : DataAsset {
    static void Describe(Schema<Recipe>& schema);

    int amount = 1;
    Ref<Recipe> next;
    Ref<Wired> product;
};

struct Labelled : Component {
    static void Describe(Schema<Labelled>& schema) {
        schema.Field("label", &Labelled::label);
        schema.Operation("SetLabel", &Labelled::SetLabel);
    }
    void SetLabel(const std::string& text) { label = text; }

    std::string label;
};

enum class Mood { Calm, Wild };

struct Wired final : Labelled {
    static void Describe(Schema<Wired>& schema) {
        schema.Inherit<Labelled>();
        schema.Field("mood", &Wired::mood);
        schema.Field("size", &Wired::size);
        schema.Field("targets", &Wired::targets);
        schema.Field("recipe", &Wired::recipe);
        schema.Field("onSay", &Wired::onSay);
    }

    Mood mood = Mood::Calm;
    Vec3 size{1};
    std::vector<Ref<SceneObject>> targets;
    Ref<Recipe> recipe;
    AuthoredEvent<std::string> onSay;
};

// Stands after Wired so that the type is complete where the product field is described.
void Recipe::Describe(Schema<Recipe>& schema) {
    schema.Field("amount", &Recipe::amount);
    schema.Field("next", &Recipe::next);
    schema.Field("product", &Recipe::product);
}

const Registration<Recipe, Labelled, Wired> registration;

// With the default height of 4 the lamp sits at 4 / 2 - (1 - 0.5) = 1.5; ignoring the inner
// brackets would give 0.5. The height also sets the number of rungs. In onSay, SetLabel has no
// value of its own and takes the event's text, while SetActive has a fixed one.
constexpr const char* kLampPost = R"json({
    "params": {"size": [1, 4, 1], "label": "post", "also": "#"},
    "Wired": {
        "label": "a ${label}", "size": "$size", "targets": ["#Lamp", "$also"],
        "onSay": [{"target": "#Lamp", "call": "SetLabel"}, {"target": "#Lamp", "call": "SetActive", "value": true}]
    },
    "children": [
        {"name": "Lamp", "active": false, "position": [0, "$(size.y / 2 - (1 - 0.5))", 0], "Labelled": {}},
        {"name": "Rung", "repeat": {"count": "$size.y", "offset": [0, 1, 0]}}
    ]
})json";

TEST(Templates, NestWithParametersAndOverridesAndKeepReferencesWhereTheyWereWritten) {
    TestRun run;
    run.Write("post.json", kLampPost);
    // The bare Lamp beside the posts is a decoy: "#Lamp" written in the template must find the
    // lamp inside the same copy. "#post" is written in the scene and so finds the scene's object,
    // although it is used inside the template.
    run.Enter(R"({"template": "post"}, {"name": "Lamp"},
                 {"template": "post", "name": "Tall", "with": {"size": [1, 6, 1], "label": "mast", "also": "#post"},
                  "Wired": {"mood": "Wild"}, "overrides": {"Lamp": {"Labelled": null, "Wired": {}}}})");
    const Ref<SceneObject> tall = Scene::FindNamed("Tall");
    const Ref<Wired> wired = tall->Get<Wired>();
    EXPECT_EQ(wired->label, "a mast");
    EXPECT_EQ(wired->mood, Mood::Wild);
    EXPECT_THAT(wired->targets, ElementsAre(tall->FindChild("Lamp"), Scene::FindNamed("post")));
    // The height of 6 gives 6 / 2 - 0.5 = 2.5.
    EXPECT_EQ(tall->FindChild("Lamp")->Position().y, 2.5f);
    // The override took Labelled away with null and added Wired, so one component is left.
    EXPECT_EQ(tall->FindChild("Lamp")->ComponentCount(), 1);
    // One lamp and six rungs. The last rung is moved five times by the offset of 1.
    ASSERT_EQ(tall->ChildCount(), 7);
    EXPECT_EQ(tall->Child(6).Position().y, 5);
}

TEST(Templates, ACopyIsWiredToItselfAndLeavesTheTemplateAlone) {
    TestRun run;
    run.Write("post.json", kLampPost);
    const Ref<Wired> original = Content::Load<Wired>("post");
    const Ref<Wired> first = Instantiate(original, {.position = Vec3(3, 0, 0)});
    // A copy of a copy, to show that the targets and the event are wired anew even when the source
    // is itself a live object. The position comes along from the first.
    const Ref<Wired> second = Instantiate(first);
    second->onSay("hello");
    // The event reached the second copy's lamp, and the lamps of the first copy and of the
    // template stay inactive.
    EXPECT_EQ(second->targets[0]->Get<Labelled>()->label, "hello");
    EXPECT_TRUE(second->targets[0]->ActiveInHierarchy());
    EXPECT_EQ(second->Owner().Position().x, 3);
    EXPECT_FALSE(first->targets[0]->ActiveSelf());
    EXPECT_FALSE(original->targets[0]->ActiveSelf());
    EXPECT_FALSE(original->ActiveAndEnabled());
}

TEST(Assets, MayNameEachOtherInCirclesAndAreFoundAsResources) {
    TestRun run;
    run.Write("resources/Recipes.json", R"({"type": "Recipe", "assets": {
        "soup": {"amount": 2, "next": "#bread", "product": "pot"}, "bread": {"next": {"amount": 7}}}})");
    run.Write("resources/Recipes/note.txt", "stir");
    run.Write("pot.json", R"({"Wired": {"recipe": "resources/Recipes/soup"}})");
    run.Write("secret.txt", "hidden");

    const Ref<Recipe> soup = Resources::Load<Recipe>("Recipes/soup");
    // The circle closes on the same object: soup's product is the pot, whose recipe is soup again,
    // not a second load of it.
    EXPECT_EQ(soup->product->recipe, soup);
    EXPECT_EQ(soup->next->next->amount, 7);
    // Sorted by name, not in the order written. The unnamed recipe inside bread is not listed.
    EXPECT_THAT(Resources::LoadAll<Recipe>("Recipes"), ElementsAre(soup->next, soup));
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Recipes").at(0)->Text(), "stir");
    EXPECT_FALSE(Resources::Load<Recipe>("Recipes/cake"));
    // A path that climbs out of the resources folder finds nothing, though the file exists. Like
    // the missing cake, it gives null without logging an error.
    EXPECT_FALSE(Resources::Load<TextAsset>("../secret"));
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST(Assets, AFailedLoadKeepsNothingHalfMade) {
    TestRun run;
    run.Write("a.json", R"({"type": "Recipe", "next": "b", "amount": "many"})");
    run.Write("b.json", R"({"type": "Recipe", "next": "a"})");
    EXPECT_THROW(Content::Load<Recipe>("a"), DataError);
    // b is sound in itself but leads back to a. If the failed load of a had left b behind, this
    // second load would return it with a link to a half-filled recipe.
    EXPECT_THROW(Content::Load<Recipe>("b"), DataError);
}

TEST(BrokenContent, IsAnErrorWithFileAndLine) {
    // Pairs of a broken object and a part of the message it must cause. "Recipe" is registered,
    // but as an asset, so it is refused as a component. Two children named X are an error because
    // a reference to "#X" can't tell them apart. "../post" is refused although post.json exists,
    // and the huge repeat count must be caught before objects are made.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Wierd": {}})", R"("Wierd" is no type of component)"},
        {R"({"Recipe": {}})", R"("Recipe" is no type of component)"},
        {R"({"Wired": {"lable": ""}})", R"(Wired has no field "lable")"},
        {R"({"Wired": {"size": [1, 2]}})", "expected a list of 3 numbers"},
        {R"({"Wired": {"mood": "Sad"}})", "expected one of Calm, Wild"},
        {R"({"Wired": {"targets": ["#Nobody"]}})", R"(there is no object "#Nobody")"},
        {R"({"Wired": {"targets": ["#X"]}, "children": [{"name": "X"}, {"name": "X"}]})", "several objects"},
        {R"({"Wired": {"recipe": "nowhere"}})", R"(there is no Recipe at "nowhere")"},
        {R"({"name": "A", "Wired": {"onSay": {"call": "Jump"}}})", "Broken/A has no operation"},
        {R"({"Wired": {"onSay": {"call": "SetActive"}}})", R"("SetActive" needs a "value")"},
        {R"({"positon": [0, 0, 0]})", R"(an object has no "positon")"},
        {R"({"layer": 32})", "a layer is a number"},
        {R"({"template": "scenes/Broken"})", R"(the template "scenes/Broken" contains itself)"},
        {R"({"template": "../post"})", "there is no scene or template"},
        {R"({"template": "post", "with": {"height": 1}})", R"(post.json has no parameter "height")"},
        {R"({"template": "post", "overrides": {"Bulb": {}}})", R"(the template has no object "Bulb")"},
        {R"({"repeat": {"count": 1e12, "offset": 0}})", "there are too many objects"},
    };
    for (const auto& [object, message] : cases) {
        TestRun run;
        run.Write("post.json", kLampPost);
        run.Write("scenes/Broken.json", "{\"children\": [\n" + object + "]}");
        EXPECT_THAT([] { Scenes::Check("Broken"); },
                    ThrowsMessage<DataError>(HasSubstr("scenes/Broken.json:2: " + message)));
    }
}

}  // namespace

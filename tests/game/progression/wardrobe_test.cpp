/*
 * Checks which clothes the wardrobe offers and what the athletes then wear, on their stands, in a
 * level and after a relaunch. Clothes are won by adding them to the owned cards; the script taps
 * Free to put one on and Worn to take it off. The result is read from the models that are active
 * on the athlete.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/content/content.h"
#include "engine/render/mesh.h"
#include "game/progression/worn_cards.h"
#include "support/test_run.h"

namespace game {
namespace {

class WardrobeTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(run.TakeErrors(), ""); }

    void Win(const std::string& cloth) {
        // Adds the card directly, without a reward window. The tests open the wardrobe only
        // afterwards.
        Content::Load<CardContainer>("data/cards/ownedClothes")
            ->Add(nullptr, Content::Load<ClothData>("data/clothes/" + cloth));
    }

    void OpenWardrobe() { run.Play("open Menu\nwait 1\ntap Wardrobe\nwait 0.3"); }

    /// The names of the models on that athlete's head, and "Crest" if all of the hair shows.
    static std::string HeadOf(Ref<SceneObject> athlete) {
        std::string seen;
        // Counts only models whose parents are active too, so a hidden cloth is left out. Each
        // name ends in a space, which the expected texts need as well.
        for (const Ref<Mesh>& mesh : athlete->GetAllInChildren<Mesh>()) {
            const std::string& name = mesh->Owner().Name();
            if (mesh->Owner().ActiveInHierarchy() && (name == "Crest" || name.ends_with("Model"))) {
                seen += name + " ";
            }
        }
        return seen;
    }

    static std::string HeadOnStand(const std::string& athlete) { return HeadOf(Scene::FindNamed(athlete + "Stand")); }

    testing_support::TestRun run;
};

TEST_F(WardrobeTest, TapsWearSwapAndRemoveWhatWasWonAndTheSaveKeepsIt) {
    OpenWardrobe();
    run.Play("expect buttons Back\naudit");
    Win("cap");
    Win("headphones");
    OpenWardrobe();
    run.Play("expect buttons cap,headphones,Back\ntap Free/cap");
    // The cap hides the hair, while the headphones below leave it showing. "Crest" in the text
    // thus tells whether the hair was restored after a swap.
    EXPECT_EQ(HeadOnStand("Juno"), "CapModel ");
    run.Play("tap Free/headphones");
    EXPECT_EQ(HeadOnStand("Juno"), "Crest HeadphonesModel ");
    // Swaps several times and across a closed window, ending on the cap, so the relaunch must
    // bring back the last choice and not an earlier one.
    run.Play("tap Free/cap\ntap Back\nwait 0.3\ntap Wardrobe\nwait 0.3\ntap Free/headphones\ntap Free/cap");

    run.Relaunch();
    OpenWardrobe();
    EXPECT_EQ(HeadOnStand("Juno"), "CapModel ");
    EXPECT_EQ(HeadOnStand("Rafe"), "Crest ");
    run.Play("audit\ntap Worn/cap");

    run.Relaunch();
    OpenWardrobe();
    EXPECT_EQ(HeadOnStand("Juno"), "Crest ");
}

TEST_F(WardrobeTest, AClothIsNotOfferedWhileAnotherAthleteWearsIt) {
    Win("beanie");
    Win("helmet");
    Content::Load<CharacterClothContainer>("data/worn/RafeClothes")
        ->AddCloth(Content::Load<ClothData>("data/clothes/beanie"));
    OpenWardrobe();
    // The beanie that Rafe wears is absent, though it was won. Only the helmet is left to choose.
    run.Play("expect buttons helmet,Back");
    EXPECT_EQ(HeadOnStand("Rafe"), "BeanieModel ");
}

TEST_F(WardrobeTest, EachAthleteWearsItsOwnClothInALevel) {
    const std::vector<std::array<std::string, 3>> cases{
        {"juno", "cap", "CapModel "}, {"rafe", "helmet", "HelmetModel "}, {"suki", "beanie", "BeanieModel "}};
    // The rounds share one save, so the athletes of earlier rounds keep their clothes on. Each
    // athlete must still enter the level in its own.
    for (const auto& [athlete, cloth, seen] : cases) {
        Win(cloth);
        Content::Load<CurrentCharacterContainer>("data/characters/selected")
            ->SetCurrentCharacter(Content::Load<CharacterObject>("data/characters/" + athlete));
        OpenWardrobe();
        run.Play("tap Free/" + cloth + "\nlevel 7 0\nwait 1");
        EXPECT_EQ(HeadOf(Scene::FindTagged("Player")), seen);
    }
}

TEST_F(WardrobeTest, TryingOnInTheOfferDressesNobodyElsewhere) {
    // Six clothes are tried on and only the last, the helmet, shows. After leaving, the wardrobe
    // has none to offer and Suki is bare-headed, so trying on neither gives nor saves anything.
    run.Play("open Offer\nwait 1\naudit\ntap headband\ntap beanie\ntap headphones\ntap crown\ntap cap\ntap helmet");
    EXPECT_EQ(HeadOnStand("Suki"), "HelmetModel ");
    run.Play("tap LeaveOffer\nuntil 30 window Main\nwait 1\ntap Wardrobe\nwait 0.3\nexpect buttons Back");
    EXPECT_EQ(HeadOnStand("Suki"), "Crest ");
}

}  // namespace
}  // namespace game

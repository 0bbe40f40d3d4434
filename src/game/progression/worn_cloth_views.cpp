// What shows the cloth that an athlete wears: an icon in the menu, and a model on its head.

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "game/foundation/pool.h"
#include "game/gameflow/sub_panel.h"
#include "game/progression/worn_cards.h"

namespace game {
namespace {

/// Keeps to the athlete who was viewed when it woke, and keeps its picture when the slot empties.
class CurrentClothIconView final : public AbstractSubPanel {
public:
    static void Describe(Schema<CurrentClothIconView>& schema) {
        schema.Field("currentCharacterContainer", &CurrentClothIconView::currentCharacterContainer);
        schema.Field("characterClothContainers", &CurrentClothIconView::characterClothContainers);
        schema.Field("slotId", &CurrentClothIconView::slotId);
        schema.Field("resourceLink", &CurrentClothIconView::resourceLink);
    }

private:
    // The lookup happens once, and Subscribe and Init use its result unchecked, so the list must
    // hold a container for the athlete who is current at this moment.
    void OnWake() override { container = ContainerOf(*currentCharacterContainer, characterClothContainers); }
    // Every change of the athlete's clothes runs Init again, whichever slot it concerns.
    void Subscribe() override { Listen(container->onChange, &CurrentClothIconView::Init); }

    void Init() override {
        if (const Ref<ClothData> cloth = container->GetCloth(slotId)) {
            Owner().Require<Image>()->SetSprite(Resources::Load<Picture>(cloth->PathIn(resourceLink)));
        }
    }

    Ref<CurrentCharacterContainer> currentCharacterContainer;
    std::vector<Ref<CharacterClothContainer>> characterClothContainers;
    std::string slotId;
    std::string resourceLink = "Clothes/Icon";
    Ref<CharacterClothContainer> container;
};

// Shows the model of the cloth in one slot on the head, and hides the hair under models that do
// not allow it. Init rebuilds the whole state from the container on each change, so it needs no
// memory of what was shown before.
class HeadModelView final : public AbstractSubPanel {
public:
    static void Describe(Schema<HeadModelView>& schema) {
        schema.Field("scale", &HeadModelView::scale);
        schema.Field("slotId", &HeadModelView::slotId);
        schema.Field("head", &HeadModelView::head);
        schema.Field("hair", &HeadModelView::hair);
        schema.Field("characterClothContainer", &HeadModelView::characterClothContainer);
        schema.Field("pool", &HeadModelView::pool);
        schema.Field("resourceLink", &HeadModelView::resourceLink);
    }

private:
    // Hair is optional and its absence is merely noted, while a missing head, the place where the
    // model is attached, counts as an error. Neither stops the component.
    void OnWake() override {
        if (!hair) {
            Log::Info("Не выбран объект hair");
        }
        if (!head) {
            Log::Error("Не выбрано место генерации маски head", this);
        }
    }

    void Subscribe() override { Listen(characterClothContainer->onChange, &HeadModelView::Init); }

    void Init() override {
        // The pool is emptied before the slot is read, so the previous model goes away even when
        // nothing replaces it.
        pool->ClearPool();
        // Cloth in the slot that is not HeadData is treated like an empty slot: no model appears
        // and the hair is shown.
        const Ref<HeadData> cloth = characterClothContainer->GetCloth(slotId).As<HeadData>();
        if (cloth) {
            Attach(*cloth);
        }
        if (hair) {
            // An empty slot shows the hair, and so does a cloth whose Hair() is true. It is hidden
            // only for a cloth whose Hair() is false.
            hair->SetActive(!cloth || cloth->Hair());
        }
    }

    void Attach(const ClothData& cloth) {
        const Ref<SceneObject> prefab = Resources::Load<SceneObject>(cloth.PathIn(resourceLink));
        // The pool is asked by prefab and clothId. If it yields nothing, the head stays bare,
        // though Init still sets the hair by the cloth.
        if (const Ref<SceneObject> model = pool->GetPoolElement(prefab, cloth.clothId)) {
            // The parent is set first because the values below are relative to it. Rotation,
            // position and scale are all written, so whatever pose the model came with is
            // overwritten.
            model->SetParent(head, false);
            model->SetLocalRotation(Quat(1, 0, 0, 0));
            model->SetLocalPosition(Vec3(0));
            model->SetLocalScale(scale);
        }
    }

    Vec3 scale{1};
    std::string slotId = "Head";
    Ref<SceneObject> head;
    Ref<SceneObject> hair;
    Ref<CharacterClothContainer> characterClothContainer;
    Ref<Pool> pool;
    std::string resourceLink = "Clothes/Model";
};

const Registration<CurrentClothIconView, HeadModelView> registration;

}  // namespace
}  // namespace game

/*
 * Collects the parts of a level's interface in one GameWindowFacade, so that other code can ask
 * for them without scene references. Each part looks up the facade as it wakes and hands itself to
 * the matching Add method, so readers should ask after waking is over, as TaskBlocker does in
 * OnStart. A separate panel adjusts the on-screen controls to a tablet's screen.
 */
#include "game/gameflow/window_facade.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// The method pointer fixes the part's type, so handing a part to another part's Add method does
// not compile.
template <class Part>
void Register(Part* part, void (GameWindowFacade::*add)(Ref<Part>)) {
    if (const Ref<GameWindowFacade> facade = Scene::Find<GameWindowFacade>()) {
        ((*facade).*add)(part);
    }
}

/// Lifts the on-screen controls on a tablet, from the second time that they are shown.
class GameMobileControllerSubPanel final : public Component {
public:
    static void Describe(Schema<GameMobileControllerSubPanel>& schema) {
        schema.Field("rectTransform", &GameMobileControllerSubPanel::rectTransform);
        schema.Field("iPadAnchored", &GameMobileControllerSubPanel::iPadAnchored);
    }

private:
    static constexpr float iPadResolution = 4.0f / 3;
    static constexpr float minValue = 0.1f;

    void OnEnable() override { RefreshView(); }

    // Comes after the first OnEnable and so wipes out that first lift; later enablings do not pass
    // here.
    void OnStart() override {
        if (rectTransform) {
            rectTransform->SetSizeDelta(Vec2(0));
            rectTransform->SetAnchoredPosition(Vec2(0));
        }
    }

    void RefreshView() {
        // Aspects between about 1.23 and 1.43 count as a tablet: 4:3 does, while 3:2 is off by
        // 0.17 and 16:9 by 0.44.
        if (rectTransform && std::abs(Screen::Aspect() - iPadResolution) < minValue) {
            rectTransform->SetOffsetMin({rectTransform->OffsetMin().x, iPadAnchored});
        }
    }

    Ref<RectTransform> rectTransform;
    float iPadAnchored = 150;
};

}  // namespace

void BigMapFacade::OnWake() {
    Register(this, &GameWindowFacade::AddBigMap);
}

void MiniMapFacade::OnWake() {
    Register(this, &GameWindowFacade::AddMiniMap);
}

void CheckPointsFacade::OnWake() {
    Register(this, &GameWindowFacade::AddChekpoints);
}

void GameUpperGradientFacade::OnWake() {
    Register(this, &GameWindowFacade::AddUpperPanel);
}

void GameMobileControllerFacade::Describe(Schema<GameMobileControllerFacade>& schema) {
    schema.Field("movementJoystick", &GameMobileControllerFacade::movementJoystick);
    schema.Field("hightActionButton", &GameMobileControllerFacade::hightActionButton);
    schema.Field("lowActionButton", &GameMobileControllerFacade::lowActionButton);
    schema.Field("speedBooster", &GameMobileControllerFacade::speedBooster);
    schema.Field("timeBooster", &GameMobileControllerFacade::timeBooster);
}

void GameMobileControllerFacade::OnWake() {
    Register(this, &GameWindowFacade::AddControls);
}

namespace {

const Registration<GameWindowFacade, BigMapFacade, MiniMapFacade, CheckPointsFacade, GameUpperGradientFacade,
                   GameMobileControllerFacade, GameMobileControllerSubPanel>
    registration;

}  // namespace
}  // namespace game

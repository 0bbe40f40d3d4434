/*
 * Draws an experience counter as a filled image and as a text such as "30/120", measured against
 * what the current player level takes.
 */
#include <fmt/format.h>

#include "engine/ui/image.h"
#include "game/foundation/game_point_views.h"
#include "game/progression/experience.h"

namespace game {
namespace {

/// Shows how far an experience counter is on the way to the next player level.
class ExperienceBarView final : public AbstractGamePointView {
public:
    static void Describe(Schema<ExperienceBarView>& schema) {
        schema.Inherit<AbstractGamePointView>();
        schema.Field("levelData", &ExperienceBarView::levelData);
        schema.Field("fill", &ExperienceBarView::fill);
        schema.Field("text", &ExperienceBarView::text);
    }

private:
    void OnEnable() override {
        AbstractGamePointView::OnEnable();
        // Draws the current state at once. The difference is not used, so 0 will do.
        OnRefreshData(0);
    }

    void OnRefreshData(int /*difference*/) override {
        // The counter must be an ExperienceData, because the total comes from that type. The level
        // is read again at each refresh.
        const int total = gamePoint.As<ExperienceData>()->TotalExperience(levelData->Value());
        // Divided as floats: 30 of 120 gives 0.25, where whole numbers would give 0 until the
        // level is full.
        fill->SetFillAmount(static_cast<float>(gamePoint->Value()) / static_cast<float>(total));
        text->SetText(fmt::format("{}/{}", gamePoint->Value(), total));
    }

    Ref<GamePointData> levelData;
    Ref<Image> fill;
    Ref<Text> text;
};

const Registration<ExperienceBarView> registration;

}  // namespace
}  // namespace game

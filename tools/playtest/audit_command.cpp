// Finds in the interface what a player would frown at.

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tree.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/interface/windows/window_agregator.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace engine;

/// Pixels by which things may touch.
constexpr float kTolerance = 1;

// Goes through the visible elements once and compares each with those before it, so it relies on
// their coming from back to front. The lists are never emptied, so each run needs a new Audit.
class Audit {
public:
    std::vector<std::string> Run() {
        const Ref<game::WindowAgregator> hub = Scene::Find<game::WindowAgregator>();
        topWindow = hub ? hub->TopWindow() : nullptr;
        for (const InterfaceTree::Shown& element : Service<InterfaceTree>().VisibleElements()) {
            // A plain, opaque image without a sprite fills its whole rectangle, so it hides what
            // came before. This comes ahead of the element's own text, which therefore stays in
            // the list.
            if (const Ref<Image> image = element.object->Get<Image>();
                image && image->Color().a == 1 && !image->Sprite()) {
                ForgetTextsUnder(Transformed(element.rect, element.object->WorldMatrix()));
            }
            const Ref<Text> text = element.object->Get<Text>();
            if (text && text->Enabled() && text->Color().a > 0 && !text->Value().empty()) {
                CheckText(*text, element);
            }
            // A control takes up its whole rectangle, whereas a text counts only where its lines
            // are laid out.
            if (element.object->Get<Selectable>()) {
                CheckPlace(element, element.rect, controls);
            }
        }
        return faults;
    }

private:
    struct Placed {
        Ref<SceneObject> object;
        Rect pixels;
    };

    /// What a plate hides altogether cannot be seen to overlap what is written on the plate.
    void ForgetTextsUnder(const Rect& plate) {
        // The intersection equals the text's rectangle only if the plate covers all of it. A text
        // from 10 to 50 under a plate that ends at 40 stays listed.
        std::erase_if(texts, [&](const Placed& text) { return text.pixels.Intersection(plate) == text.pixels; });
    }

    // The checks are independent, so one text can add several faults.
    void CheckText(Text& text, const InterfaceTree::Shown& element) {
        const std::string about = fmt::format("{} (\"{}\")", element.object->Path(), text.PlainText());
        if (const std::string missing = text.MissingGlyphs(); !missing.empty()) {
            faults.push_back(fmt::format("{} has no glyph for \"{}\"", about, missing));
        }
        const TextLayout& layout = text.LayOut(element.rect.Size());
        if (!layout.fits) {
            faults.push_back(fmt::format("{} overflows its rectangle of {:.0f} x {:.0f}", about, element.rect.Size().x,
                                         element.rect.Size().y));
        }
        // The layout starts from the rectangle's own corner, so its bounds are moved there before
        // they are placed on the screen.
        CheckPlace(element, layout.bounds.Moved(element.rect.min), texts);
    }

    void CheckPlace(const InterfaceTree::Shown& element, const Rect& local, std::vector<Placed>& ofItsKind) {
        const SceneObject& object = *element.object;
        Rect pixels = Transformed(local, object.WorldMatrix());
        // Clipping comes first, so that only the part that shows is judged, and then the tolerance
        // is taken off. What is clipped away or too thin to matter is dropped.
        pixels = pixels.Intersection(element.clip.value_or(pixels)).Grown(-kTolerance);
        if (pixels.IsEmpty()) {
            return;
        }
        // This stands before the window test on purpose of order: elements behind the top window
        // are still held to the screen, but not compared for overlaps.
        if (pixels.Intersection({Vec2(0), Vec2(Screen::Size())}) != pixels) {
            faults.push_back(object.Path() + " leaves the screen");
        }
        // Without a top window, everything on the screen is compared.
        if (topWindow && !object.IsWithin(topWindow->Owner())) {
            return;
        }
        for (const Placed& other : ofItsKind) {
            // What lies inside another element in the scene's tree, such as a control within a
            // control, may cover it.
            if (!pixels.Intersection(other.pixels).IsEmpty() && !object.IsWithin(*other.object)) {
                faults.push_back(fmt::format("{} overlaps {}", object.Path(), other.object->Path()));
            }
        }
        // Added only after the comparison, so nothing meets itself and each pair is reported once.
        ofItsKind.push_back({element.object, pixels});
    }

    Ref<game::Window> topWindow;
    std::vector<Placed> texts;
    std::vector<Placed> controls;
    std::vector<std::string> faults;
};

const Command audit("audit", "",
                    "fails on a missing glyph, on what overflows its rectangle or the screen, and on texts or controls "
                    "that overlap in the top window",
                    [](Player&, Arguments&) {
                        // Collects all faults into one error, one to a line, so that a single run
                        // shows them all.
                        if (const std::vector<std::string> faults = Audit().Run(); !faults.empty()) {
                            throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n  ")));
                        }
                    });

}  // namespace
}  // namespace playtest

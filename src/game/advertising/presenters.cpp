// What turns the hub's announcements into windows, and the buttons and views that act on it. Only content names these.

#include <fmt/format.h>

#include <algorithm>

#include "game/advertising/interstitials.h"
#include "game/foundation/loose_json.h"
#include "game/foundation/object_lists.h"
#include "game/interface/views/abstract_views.h"
#include "game/interface/windows/window_agregator.h"
#include "game/services/analytics/analytics.h"
#include "game/startup/remote_config.h"

namespace game {
namespace {

// Base of the two classes that show windows. Enabling it subscribes to the hub's announcements,
// and the derived class answers them: status is true to open and false to close. The window may be
// null, so an implementation must test it before use.
class Presenter : public Component {
    virtual void OnActivateWindow(Ref<InterstitialWindow> window, bool status) = 0;

    void OnEnable() override {
        Listen(InterstitialEventManager::onActivateInterstitialWindow, &Presenter::OnActivateWindow);
    }
};

// Pairs a window as the hub knows it with the asset that the window framework opens for it.
struct InterstitialWindowIntersect {
    static void Describe(Schema<InterstitialWindowIntersect>& schema) {
        schema.Field("InterstitialWindowObject", &InterstitialWindowIntersect::InterstitialWindowObject);
        schema.Field("WindowObject", &InterstitialWindowIntersect::WindowObject);
    }

    Ref<InterstitialWindow> InterstitialWindowObject;
    Ref<WindowAsset> WindowObject;
};

/// Opens the windows in the window framework, where they close themselves.
class InterstitialWindowAdapter final : public Presenter {
public:
    static void Describe(Schema<InterstitialWindowAdapter>& schema) {
        schema.Field("interstitialWindowIntersects", &InterstitialWindowAdapter::interstitialWindowIntersects);
        schema.Field("needClosed", &InterstitialWindowAdapter::needClosed);
    }

private:
    void OnActivateWindow(Ref<InterstitialWindow> window, bool status) override {
        // Announcements of closing are dropped, since the framework's windows see to that
        // themselves.
        if (!status) {
            return;
        }
        // A null window is looked up under the empty id instead of being dereferenced.
        const std::string id = window ? window->Id() : "";
        // Windows are compared by id, not by reference, and the first match is used. Every entry
        // needs its InterstitialWindowObject assigned, because the search dereferences it.
        const auto pair = std::ranges::find(interstitialWindowIntersects, id,
                                            [](const auto& each) { return each.InterstitialWindowObject->Id(); });
        if (pair == interstitialWindowIntersects.end()) {
            Log::Warning(fmt::format("The full-screen window \"{}\" is not listed here", id), this);
        } else {
            WindowAgregator::SetWindowWithParam(pair->WindowObject, needClosed);
        }
    }

    std::vector<InterstitialWindowIntersect> interstitialWindowIntersects;
    bool needClosed = false;
};

/// Shows the windows' own templates below itself, one at a time, and keeps them for the next time.
class InterstitialWindowController final : public Presenter {
    // An instance made from a window's template, kept under that window's id.
    struct WindowPool {
        std::string Id;
        Ref<SceneObject> interstitialWindow;
    };

    // Closing is tested first, so it works while a window is showing. An opening that arrives
    // while one is showing is dropped, not queued: with A open, a request for B does nothing, and
    // B has to be announced again after A has closed.
    void OnActivateWindow(Ref<InterstitialWindow> window, bool status) override {
        if (!status) {
            Close(window);
        } else if (currentInterstitialWindow) {
            return;
        } else if (!window) {
            Log::Error("Вызов пустого окна", this);
        } else {
            Open(*window);
        }
    }

    // Null means that this window has not been created yet, which Open takes as the sign to
    // instantiate it.
    Ref<SceneObject> Pooled(const InterstitialWindow& window) const {
        const auto found = std::ranges::find(interstitialWindowInPool, window.Id(), &WindowPool::Id);
        return found == interstitialWindowInPool.end() ? nullptr : found->interstitialWindow;
    }

    void Open(const InterstitialWindow& window) {
        // The pool is asked first, so a window opened, closed and opened again is instantiated
        // once and keeps the state of its objects in between. currentInterstitialWindow also
        // serves as the mark that something is showing, which blocks further openings.
        currentInterstitialWindow = Pooled(window);
        if (!currentInterstitialWindow) {
            currentInterstitialWindow = Instantiate(window.WindowTemplate(), {.parent = Owner()});
            currentInterstitialWindow->SetName(window.Id());
            interstitialWindowInPool.push_back({window.Id(), currentInterstitialWindow});
        }
        // Needed for reused instances above all, since Close leaves them inactive in the pool.
        currentInterstitialWindow->SetActive(true);
    }

    void Close(Ref<InterstitialWindow> window) {
        // A window that was never opened here has no entry in the pool, so the announcement of its
        // closing is ignored. The same goes for a second closing, when nothing is current any
        // more.
        if (window && Pooled(*window) && currentInterstitialWindow) {
            // The current window is cleared before the object is deactivated, so anything that
            // reacts to the deactivation by opening a window finds the place free.
            std::exchange(currentInterstitialWindow, nullptr)->SetActive(false);
        }
    }

    std::vector<WindowPool> interstitialWindowInPool;
    Ref<SceneObject> currentInterstitialWindow;
};

enum class InterstitialAction { Open, Close };

/// Opens or closes a window, whatever the cooldown.
class InterstitialButton : public AbstractButtonView {
public:
    static void Describe(Schema<InterstitialButton>& schema) {
        schema.Field("interstitialWindow", &InterstitialButton::interstitialWindow);
        schema.Field("interstitialAction", &InterstitialButton::interstitialAction);
    }

protected:
    // Protected so that InterstitialPlaceButton can replace the authored window with the
    // configured one.
    Ref<InterstitialWindow> interstitialWindow;

private:
    // Goes through the window itself rather than to a presenter, so the button need not know which
    // presenter shows it. Without a window the press does nothing.
    void OnButtonClicked() override {
        if (interstitialWindow) {
            interstitialWindow->ActivateInterstitialWindow(interstitialAction == InterstitialAction::Open);
        }
    }

    InterstitialAction interstitialAction = InterstitialAction::Open;
};

/// Opens the window that the configuration names for its place, or else its own.
class InterstitialPlaceButton final : public InterstitialButton {
public:
    // The action is not among these fields, so it keeps its default and this button always opens.
    static void Describe(Schema<InterstitialPlaceButton>& schema) {
        schema.Field("interstitialPlaceId", &InterstitialPlaceButton::interstitialPlaceId);
        // The base's protected member has to be named through this class; C++ refuses access to it
        // as a member of InterstitialButton here.
        schema.Field("interstitialWindow", &InterstitialPlaceButton::interstitialWindow);
    }

private:
    void OnWake() override {
        // This override replaces the inherited waking, so the base's part has to be called
        // explicitly.
        InterstitialButton::OnWake();
        const Json id = StoredOffersConfig(VEKconfigsHandler::kCacheKey, "InterstitialPlaces/" + interstitialPlaceId);
        const Ref<InterstitialContainer> container = *InterstitialContainer::Instance;
        // The configuration is read once, on waking. A missing container, a missing setting or an
        // id without an entry gives null here, and an entry without a window fails the next test;
        // in each case the authored window stays.
        const Ref<InterstitialData> entry = container && !id.IsNull() ? (*container)[LooseJson::Text(id)] : nullptr;
        if (entry && entry->interstitialWindow) {
            interstitialWindow = entry->interstitialWindow;
        }
    }

    std::string interstitialPlaceId;
};

/// Restarts the cooldown.
class TimeButton final : public AbstractButtonView {
public:
    static void Describe(Schema<TimeButton>& schema) {
        schema.Field("interstitialData", &TimeButton::interstitialData);
    }

private:
    void OnButtonClicked() override {
        if (interstitialData) {
            interstitialData->AddTime();
        }
    }

    Ref<InterstitialData> interstitialData;
};

// Passes the press straight to the hub and needs no field of its own.
class ResetButton final : public AbstractButtonView {
    void OnButtonClicked() override { InterstitialEventManager::ResetCycle(); }
};

/// Shows one list of objects until a window is bought, and another from then on.
class InterstitialView final : public Component {
public:
    static void Describe(Schema<InterstitialView>& schema) {
        schema.Field("interstitialWindow", &InterstitialView::interstitialWindow);
        schema.Field("interstitialElement", &InterstitialView::interstitialElement);
        schema.Field("notInterstitialElement", &InterstitialView::notInterstitialElement);
    }

private:
    void OnEnable() override {
        // The view is refreshed before subscribing because the status may have changed while this
        // component was disabled, and no event would report that afterwards. interstitialWindow
        // must be assigned.
        UpdateView();
        Listen(interstitialWindow->onChangeStatus, &InterstitialView::UpdateView);
    }

    // The two lists get opposite states from the same question, so they are never meant to show
    // together. An object placed in both follows the second call.
    void UpdateView() {
        SetAllActive(interstitialElement, !interstitialWindow->IsBought());
        SetAllActive(notInterstitialElement, interstitialWindow->IsBought());
    }

    Ref<InterstitialWindow> interstitialWindow;
    std::vector<Ref<SceneObject>> interstitialElement;
    std::vector<Ref<SceneObject>> notInterstitialElement;
};

/// For the rest of the run, sets the analytics word "name" to the window that opened last.
class OfferAnalytics final : public Component {
    void OnWake() override {
        Owner().KeepAcrossScenes();
        // Subscribes on waking and not on enabling, which goes with an object that is kept across
        // scenes.
        InterstitialEventManager::onActivateInterstitialWindow.Add(
            this, [](Ref<InterstitialWindow> window, bool status) {
                // A closing leaves the word as it is, so events sent after a window has closed
                // still carry its id.
                if (status && window) {
                    AnalyticsDictionaryExtensions::SetAnalyticsWord("name", window->Id());
                }
            });
    }
};

// Presenter is abstract and therefore not listed; only its two implementations can be placed in
// content.
const Registration<InterstitialWindowAdapter, InterstitialWindowController, InterstitialButton, InterstitialPlaceButton,
                   TimeButton, ResetButton, InterstitialView, OfferAnalytics>
    registration;

}  // namespace
}  // namespace game

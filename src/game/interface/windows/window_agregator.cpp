/*
 * Runs the scene's windows as a stack of ids. Static calls raise events that the hub listens to
 * once enabled, so callers need no reference to it. Opening finds an instance by name, or loads
 * its asset and makes one, then activates it and pushes its name; closing hides it, pops an id and
 * brings back the window beneath. Object names must equal asset ids, because lookups compare the
 * two. Activating a window calls back into the hub through AddWindow, so the pool can change in
 * the middle of an opening.
 */
#include "game/interface/windows/window_agregator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

Ref<Window> Named(const std::vector<Ref<Window>>& windows, const std::string& name) {
    // References whose window is gone are skipped, and the first match wins.
    const auto found = std::ranges::find_if(
        windows, [&](const Ref<Window>& window) { return window && window->Owner().Name() == name; });
    return found == windows.end() ? nullptr : *found;
}

}  // namespace

void LoadWindowInspector::Describe(Schema<LoadWindowInspector>& schema) {
    schema.Field("WindowsForScene", &LoadWindowInspector::WindowsForScene);
}

Ref<WindowAsset> LoadWindowInspector::GetWindowAsset(const std::string& idWindow) const {
    Ref<WindowAsset> found;
    for (const Ref<WindowAsset>& asset : WindowsForScene) {
        // The exchange yields the previous match: empty for the first asset with the id, so the
        // search goes on, and set for a second one, which throws.
        if (asset && asset->Id() == idWindow && std::exchange(found, asset)) {
            throw DataError(fmt::format("WindowsForScene holds two assets with the id \"{}\".", idWindow));
        }
    }
    return found;
}

Ref<WindowAsset> LoadWindowResource::GetWindowAsset(const std::string& idWindow) const {
    return Resources::Load<WindowAsset>(PATH + idWindow);
}

void WindowAgregator::Describe(Schema<WindowAgregator>& schema) {
    schema.Field("StateLoad", &WindowAgregator::StateLoad);
    schema.Field("StateWindow", &WindowAgregator::StateWindow);
    schema.Field("Canvas", &WindowAgregator::Canvas);
    schema.Field("StartWindow", &WindowAgregator::StartWindow);
}

void WindowAgregator::SetWindow(Ref<WindowAsset> targetWindow) {
    // Id() is read inside the guarded call, so a failure there is handled like one in the
    // listeners.
    Guarded(targetWindow.Pointer(), [&] { onSetWindowHandler(targetWindow->Id()); });
}

void WindowAgregator::SetWindowWithParam(Ref<WindowAsset> targetWindow, bool needClosePrev) {
    Guarded(targetWindow.Pointer(), [&] { onSetWindowHandlerWithParam(targetWindow->Id(), needClosePrev); });
}

Ref<Window> WindowAgregator::TopWindow() const {
    return idWindowsInHistory.empty() ? nullptr : FindWindow(idWindowsInHistory.back());
}

void WindowAgregator::RemovingWindowHandler() {
    if (const Ref<Window> top = TopWindow()) {
        RemovingWindowHandler(top);
    }
}

void WindowAgregator::OnWake() {
    // The start window is taken straight from its asset, so it can be made before a loader is
    // chosen.
    CreateInterface();
    SelectLoadType();
}

void WindowAgregator::OnEnable() {
    Listen(onSetWindowHandler, &WindowAgregator::SetWindowHandler);
    Listen(onSetWindowHandlerWithParam, &WindowAgregator::SetWindowHandlerWithParam);
    Listen(onAddWindowHandler, &WindowAgregator::AddWindowHandler);
    // A lambda picks the overload that takes a window; the bare member name would be ambiguous.
    Listen(onRemoveWindowHandler, [this](Ref<Window> window) { RemovingWindowHandler(window); });
    Listen(onDisableAllPrevWindowsHandler, &WindowAgregator::OnDisableAllPrevWindows);
}

void WindowAgregator::CreateInterface() {
    if (StateWindow == TypeWindow::RectTransform) {
        // From here on Canvas is the instance, no longer the template, and TypeInstantiate puts
        // windows under it.
        Canvas = Instantiate(Canvas, {Owner()});
    }
    try {
        const Ref<Window> window = TypeInstantiate(StartWindow->Window());
        SetIdInWindow(*StartWindow, *window);
        window->Owner().SetActive(true);
        // The hub subscribes only in OnEnable, so the AddWindow raised by this activation does not
        // reach it, and the pool and history are filled by hand.
        windowsPool.push_back(window);
        idWindowsInHistory.push_back(window->IdWindow);
    } catch (const std::exception& failure) {
        Log::Error("Not found start asset window.", this);
        Log::Error(failure.what(), this);
    }
}

void WindowAgregator::SelectLoadType() {
    if (StateLoad == TypeLoad::ResourceLoad) {
        _loadManager = Owner().Add<LoadWindowResource>();
        return;
    }
    // This loader must be authored on the object, since it needs its list of assets. Without it
    // the windows already made still open, but LoadWindow finds nothing.
    _loadManager = Owner().Get<LoadWindowInspector>();
    if (!_loadManager) {
        Log::Error("Add component LoadWindowInspector or sets your assets windows for this scene!", this);
    }
}

Ref<Window> WindowAgregator::TypeInstantiate(Ref<Window> original) {
    const Ref<Window> window =
        Instantiate(original, {StateWindow == TypeWindow::RectTransform ? Canvas->Owner() : Owner()});
    madeWindows.push_back(window);
    return window;
}

void WindowAgregator::SetIdInWindow(const WindowAsset& asset, Window& window) {
    window.IdWindow = asset.Id();
    window.Owner().SetName(asset.Id());
}

Ref<Window> WindowAgregator::SearchWindowInPool(const std::string& id) const {
    return Named(windowsPool, id);
}

Ref<Window> WindowAgregator::FindWindow(const std::string& id) const {
    const Ref<Window> pooled = SearchWindowInPool(id);
    // A window can be missing from the pool and still exist; finding it here prevents a second
    // instance with the same id.
    return pooled ? pooled : Named(madeWindows, id);
}

Ref<Window> WindowAgregator::LoadWindow(const std::string& id) {
    const Ref<WindowAsset> asset = _loadManager ? _loadManager->GetWindowAsset(id) : nullptr;
    if (!asset) {
        Log::Error("Не найден ассет окна с  id = " + id, this);
        return nullptr;
    }
    const Ref<Window> window = TypeInstantiate(asset->Window());
    SetIdInWindow(*asset, *window);
    // It opened under its template's name, which another pooled window may bear.
    AddWindowHandler(window);
    return window;
}

void WindowAgregator::SetWindowHandler(const std::string& id) {
    Ref<Window> window = FindWindow(id);
    if (window) {
        // A hidden window comes back to the end of the pool when its activation raises AddWindow.
        // One that is already shown is not enabled again, so it stays out and is found through
        // madeWindows.
        std::erase(windowsPool, window);
    } else {
        window = LoadWindow(id);
    }
    if (window) {
        window->Owner().SetActive(true);
        // Pushed after the activation, so during the window's OnOpen the previous window still
        // counts as the top. An id may occur more than once: opening A, B and A gives A, B, A.
        idWindowsInHistory.push_back(window->Owner().Name());
    }
}

void WindowAgregator::SetWindowHandlerWithParam(const std::string& id, bool closeCurWindow) {
    // The top must be hidden before SetWindowHandler pushes a new id. If the requested window is
    // itself on top, it is hidden and shown again, which runs its OnOpen anew.
    if (const Ref<Window> top = TopWindow(); top && closeCurWindow) {
        top->OnDisableWindow();
    }
    SetWindowHandler(id);
}

void WindowAgregator::AddWindowHandler(Ref<Window> window) {
    // Each OnOpen comes through here, so a name that is already pooled must not be added twice.
    if (!SearchWindowInPool(window->Owner().Name())) {
        windowsPool.push_back(window);
    }
}

void WindowAgregator::RemovingWindowHandler(Ref<Window> window) {
    // The root stays: with only the start window left, nothing is hidden or popped. With start and
    // shop, closing shop pops it and returns to start.
    if (idWindowsInHistory.size() <= 1) {
        return;
    }
    window->OnDisableWindow();
    idWindowsInHistory.pop_back();
    AddWindowHandler(window);
    OpenLastWindow();
}

void WindowAgregator::OpenLastWindow() {
    const Ref<Window> window = TopWindow();
    if (!window) {
        Log::Error("The window to return to no longer exists.", this);
        return;
    }
    window->Owner().SetActive(true);
    // A window that stayed visible underneath is not enabled by SetActive, so its OnOpen does not
    // run and the focus it gave up has to be restored here.
    window->SetFocus(true);
}

void WindowAgregator::OnDisableAllPrevWindows() {
    // With A, B and C this visits A and B. Adding to the index, rather than subtracting from the
    // unsigned size, keeps an empty history from wrapping round.
    for (std::size_t index = 0; index + 1 < idWindowsInHistory.size(); ++index) {
        if (const Ref<Window> window = SearchWindowInPool(idWindowsInHistory[index])) {
            window->OnDisableWindow();
        }
    }
}

namespace {
const Registration<LoadWindowInspector, LoadWindowResource, WindowAgregator> registration;
}

}  // namespace game

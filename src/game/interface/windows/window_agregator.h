#pragma once

#include <string>
#include <vector>

#include "game/interface/windows/window.h"

namespace engine {
class Canvas;
}

namespace game {

class ILoadableWindow {
public:
    /// Empty when there is none of that id.
    virtual Ref<WindowAsset> GetWindowAsset(const std::string& idWindow) const = 0;

protected:
    ~ILoadableWindow() = default;
};

/// Finds window assets in an authored list.
class LoadWindowInspector final : public Component, public ILoadableWindow {
public:
    static void Describe(Schema<LoadWindowInspector>& schema);
    /// Throws when two assets have the id.
    Ref<WindowAsset> GetWindowAsset(const std::string& idWindow) const override;

    std::vector<Ref<WindowAsset>> WindowsForScene;
};

/// Finds window assets among the resources.
class LoadWindowResource final : public Component, public ILoadableWindow {
public:
    Ref<WindowAsset> GetWindowAsset(const std::string& idWindow) const override;

private:
    static constexpr const char* PATH = "WindowAssets/";
};

/// The scene's one window hub. It makes each window when it is first opened, keeps it for reuse, and holds the ids of
/// the opened ones as a stack, whose root is the start window. Failures are logged and never reach the caller.
class WindowAgregator final : public Component {
public:
    enum class TypeLoad { InspectorLoad, ResourceLoad };
    /// Whether the windows share the hub's canvas, or each has its own.
    enum class TypeWindow { RectTransform, Canvas };

    static void Describe(Schema<WindowAgregator>& schema);

    /// Opens a window over the others.
    static void SetWindow(Ref<WindowAsset> targetWindow);
    /// The same, first hiding the top window if asked; closing the new one shows it again.
    static void SetWindowWithParam(Ref<WindowAsset> targetWindow, bool needClosePrev);
    static void AddWindow(Ref<Window> inputWindow) { onAddWindowHandler(inputWindow); }
    static void RemoveWindow(Ref<Window> inputWindow) { onRemoveWindowHandler(inputWindow); }
    /// Hides every window of the history but the last.
    static void DisableAllPrevWindows() { onDisableAllPrevWindowsHandler(); }

    static inline StaticEvent<Ref<Window>> onRemoveWindowHandler;

    /// Oldest first.
    const std::vector<std::string>& History() const { return idWindowsInHistory; }
    /// Empty when the history is.
    Ref<Window> TopWindow() const;
    /// Takes a window that has hidden itself out of the history.
    void Forget(const std::string& id) { std::erase(idWindowsInHistory, id); }
    /// Closes the top window at once, unless it is the root.
    void RemovingWindowHandler();

private:
    void OnWake() override;
    void OnEnable() override;

    void CreateInterface();
    void SelectLoadType();
    Ref<Window> TypeInstantiate(Ref<Window> original);
    static void SetIdInWindow(const WindowAsset& asset, Window& window);
    Ref<Window> SearchWindowInPool(const std::string& id) const;
    Ref<Window> FindWindow(const std::string& id) const;
    Ref<Window> LoadWindow(const std::string& id);

    void SetWindowHandler(const std::string& id);
    void SetWindowHandlerWithParam(const std::string& id, bool closeCurWindow);
    void AddWindowHandler(Ref<Window> window);
    void RemovingWindowHandler(Ref<Window> window);
    void OpenLastWindow();
    void OnDisableAllPrevWindows();

    static inline StaticEvent<std::string> onSetWindowHandler;
    static inline StaticEvent<std::string, bool> onSetWindowHandlerWithParam;
    static inline StaticEvent<Ref<Window>> onAddWindowHandler;
    static inline StaticEvent<> onDisableAllPrevWindowsHandler;

    TypeLoad StateLoad = TypeLoad::InspectorLoad;
    TypeWindow StateWindow = TypeWindow::RectTransform;
    Ref<engine::Canvas> Canvas;
    Ref<WindowAsset> StartWindow;

    std::vector<std::string> idWindowsInHistory;
    std::vector<Ref<Window>> windowsPool;
    std::vector<Ref<Window>> madeWindows;  ///< Also those that left the pool by being opened while they were shown.
    Ref<ILoadableWindow> _loadManager;
};

}  // namespace game

#pragma once

// Components for what differs between stores and platforms. In the Android build most of them have little to do.

#include <string>
#include <vector>

#include "engine/render/immediate_gui.h"
#include "engine/render/picture.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/device_detector.h"
#include "game/foundation/singleton.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/item_shop.h"

namespace game {

/// Shows one list of objects in the builds for the listed stores, and another in the rest.
class MarketView final : public Component {
public:
    static void Describe(Schema<MarketView>& schema);

    bool isCurrentMarket() const;

private:
    void OnWake() override;

    std::vector<TypeOfDevice> typeOfCurrentDevice;
    std::vector<Ref<SceneObject>> activeElements;
    std::vector<Ref<SceneObject>> disactiveElements;
};

/// Remembers whether the cursor is wanted. Only a desktop build shows or hides it.
class DesktopManager final : public GenericSingletonClass<DesktopManager> {
public:
    static void Describe(Schema<DesktopManager>& schema);

    static inline RunLocal<bool> currentActivity{true};

    void ChangeCursor(bool value);
    /// Undoes the latest change.
    void ReturnCursor() { ChangeCursor(previousActivity); }
    void CursorActive() { ShowCursor(true); }
    void CursorDeactive() { ShowCursor(false); }

private:
    void OnStart() override { CursorActive(); }
    static void ShowCursor(bool shown);

    Ref<Picture> cursorTexture;
    Vec2 cursorHotspot{0};
    int width = 1920;
    int height = 1080;
    bool previousActivity = true;
};

/// Exists in a desktop build.
class DesktopView final : public AbstractGameView {
    bool isExisted() const override { return DeviceDetector::IsDesktop(); }
};

/// Labels the screen of a Mac build; in any other it destroys its object.
class OSXHandler final : public Component {
public:
    static void Describe(Schema<OSXHandler>& schema);

    static inline RunLocal<Ref<OSXHandler>> Instance;

private:
    void OnWake() override;

    std::string text = "OS X Build";
    GuiRect rect{0, 0, 100, 100};
    Color color{0, 0, 0, 0};
};

/// Holds the offset that an iOS build gives its element.
class IPhoneXFixer : public Component {
public:
    static void Describe(Schema<IPhoneXFixer>& schema);

private:
    void OnWake() override { rectTransform = Owner().Get<RectTransform>(); }

    float yOffset = 0;
    float xOffset = 0;
    Ref<RectTransform> rectTransform;
};

class IPadFixer final : public IPhoneXFixer {
public:
    static void Describe(Schema<IPadFixer>& schema);

private:
    Ref<ItemShop> itemShop;
};

/// Holds the offset that keeps an element clear of a notch. No device of this build has one, so it removes itself.
class IPhoneXOrientationFix final : public Component {
public:
    enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    static void Describe(Schema<IPhoneXOrientationFix>& schema);
    static constexpr bool CheckIsIPhoneX() { return false; }

private:
    void OnWake() override { Destroy(); }

    float xOffset = 0;
    float yOffset = 0;
    Orientation offsetedOrientation = Orientation::Unknown;
    Orientation standartOrientation = Orientation::LandscapeLeft;
};

}  // namespace game

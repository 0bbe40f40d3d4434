/*
 * Fits objects to the device type as they wake. MarketView chooses between two lists by store, and
 * OSXHandler either labels the screen or destroys its object. DesktopManager records whether the
 * cursor is wanted and passes that to the input devices on a desktop. For the components that hold
 * offsets, the code here describes their authored fields.
 */
#include "game/foundation/platform_variants.h"

#include <algorithm>

#include "engine/input/devices.h"
#include "game/foundation/object_lists.h"

namespace game {

void MarketView::Describe(Schema<MarketView>& schema) {
    schema.Field("typeOfCurrentDevice", &MarketView::typeOfCurrentDevice);
    schema.Field("activeElements", &MarketView::activeElements);
    schema.Field("disactiveElements", &MarketView::disactiveElements);
}

bool MarketView::isCurrentMarket() const {
    // An empty list matches no device, so `disactiveElements` is then the list shown.
    return std::ranges::count(typeOfCurrentDevice, DeviceDetector::ThisDeviceType()) > 0;
}

void MarketView::OnWake() {
    SetAllActive(activeElements, isCurrentMarket());
    // This second call decides for an object that stands in both lists.
    SetAllActive(disactiveElements, !isCurrentMarket());
}

void DesktopManager::Describe(Schema<DesktopManager>& schema) {
    schema.Field("cursorTexture", &DesktopManager::cursorTexture);
    schema.Field("cursorHotspot", &DesktopManager::cursorHotspot);
    schema.Field("width", &DesktopManager::width);
    schema.Field("height", &DesktopManager::height);
    schema.Operation("ChangeCursor", &DesktopManager::ChangeCursor);
    schema.Operation("ReturnCursor", &DesktopManager::ReturnCursor);
}

void DesktopManager::ChangeCursor(bool value) {
    // Without this check a repeated call would overwrite `previousActivity`. After
    // ChangeCursor(false) twice from true, ReturnCursor still goes back to true. That return is
    // itself a change, so another ReturnCursor gives false again.
    if (value != *currentActivity) {
        previousActivity = std::exchange(*currentActivity, value);
        ShowCursor(value);
    }
}

void DesktopManager::ShowCursor(bool shown) {
    if (DeviceDetector::IsDesktop()) {
        Service<Devices>().cursorVisible = shown;
    }
}

void OSXHandler::Describe(Schema<OSXHandler>& schema) {
    schema.Field("text", &OSXHandler::text);
    schema.Field("rect", &OSXHandler::rect);
    schema.Field("color", &OSXHandler::color);
}

void OSXHandler::OnWake() {
    if (DeviceDetector::IsAndroid() || DeviceDetector::ThisDeviceType() != TypeOfDevice::mac) {
        Owner().Destroy();
    } else if (ClaimInstance(*Instance, *this)) {
        // The label is added after a successful claim of Instance; a handler whose claim fails
        // draws nothing.
        ImmediateGui::onGui.Add(this, [this](ImmediateGui* gui) { gui->Label(rect, text, {.color = color}); });
    }
}

void IPhoneXFixer::Describe(Schema<IPhoneXFixer>& schema) {
    schema.Field("yOffset", &IPhoneXFixer::yOffset);
    schema.Field("xOffset", &IPhoneXFixer::xOffset);
}

void IPadFixer::Describe(Schema<IPadFixer>& schema) {
    // The offsets are private to IPhoneXFixer, so their description is inherited rather than
    // repeated.
    schema.Inherit<IPhoneXFixer>();
    schema.Field("itemShop", &IPadFixer::itemShop);
}

void IPhoneXOrientationFix::Describe(Schema<IPhoneXOrientationFix>& schema) {
    schema.Field("xOffset", &IPhoneXOrientationFix::xOffset);
    schema.Field("yOffset", &IPhoneXOrientationFix::yOffset);
    schema.Field("offsetedOrientation", &IPhoneXOrientationFix::offsetedOrientation);
    schema.Field("standartOrientation", &IPhoneXOrientationFix::standartOrientation);
}

namespace {

const Registration<MarketView, DesktopManager, DesktopView, OSXHandler, IPhoneXFixer, IPadFixer, IPhoneXOrientationFix>
    registration;

}  // namespace
}  // namespace game

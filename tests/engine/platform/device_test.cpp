/*
 * Checks how the engine meets the device around it: opening addresses, calling Android objects and
 * delivering notifications. Each test starts its own TestRun first, then registers callbacks that
 * record what reached them and compares the record with what was asked for.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include "engine/platform/android.h"
#include "engine/platform/local_notifications.h"
#include "support/test_run.h"

namespace engine {
namespace {

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    testing_support::TestRun run;
    std::vector<std::string> opened;
    Device::onUrlOpened.Add([&](const std::string& url) { opened.push_back(url); });
    // The query holds characters that a shell would interpret; the address must reach the callback
    // unchanged.
    const std::vector<std::string> sound = {"https://example.org/?a=1&b=$(x)", "market://details?id=x"};
    for (const std::string& url : sound) {
        Device::OpenUrl(url);
    }
    // The fourth entry has a web scheme but is refused for its line break. A refusal is reported
    // as an error and never reaches onUrlOpened.
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "http://example.org\nx", ""}) {
        Device::OpenUrl(url);
        EXPECT_THAT(run.TakeErrors(), testing::HasSubstr("not opened")) << url;
    }
    EXPECT_EQ(opened, sound);
}

TEST(Device, AndroidCallsAreCheckedAndProxiesCallBack) {
    testing_support::TestRun run;
    // The call goes both ways: "ask" turns 7 into "7" and passes it to the proxy's "accepts",
    // whose answer comes back as the result.
    AndroidClasses::Add("Plugin")->Define("ask", [](const AndroidHandle& proxy, int number) {
        return proxy->Call<bool>("accepts", {std::to_string(number)});
    });
    const auto proxy = std::make_shared<AndroidObject>("Listener");
    proxy->Define("accepts", [](const std::string& text) { return text == "7"; });

    const AndroidHandle plugin = AndroidClasses::Find("Plugin");
    EXPECT_TRUE(plugin->Call<bool>("ask", {proxy, 7}));
    // In turn: a wrong result type, a text where a number is due, a missing argument, an unknown
    // method and an unknown class.
    EXPECT_THROW(plugin->Call<std::string>("ask", {proxy, 7}), AndroidError);
    EXPECT_THROW(plugin->Call("ask", {proxy, "7"}), AndroidError);
    EXPECT_THROW(plugin->Call("ask", {proxy}), AndroidError);
    EXPECT_THROW(plugin->Call("tell"), AndroidError);
    EXPECT_THROW(AndroidClasses::Find("Other"), AndroidError);
}

TEST(Device, NotificationsArriveInTheOrderOfTheirTimes) {
    testing_support::TestRun run;
    const auto notifications = SceneObject::Create("Notifications")->Add<LocalNotifications>();
    std::string delivered;
    notifications->onDelivered.Add([&](const LocalNotification& due) { delivered += due.title + due.channelId; });
    // Neither notification below names a channel, so both are delivered with this one's id, "!".
    notifications->Initialize({{.id = "!"}});
    notifications->Schedule({.title = "late", .deliveryTime = DateTime::Now().AddSeconds(2)});
    notifications->Schedule({.title = "soon", .deliveryTime = DateTime::Now().AddSeconds(1)});
    run.Wait(1.5);
    EXPECT_EQ(delivered, "soon!");
    run.Wait(1);
    EXPECT_EQ(delivered, "soon!late!");
}

}  // namespace
}  // namespace engine

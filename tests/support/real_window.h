#pragma once

#include <sys/types.h>

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace testing_support {

/// An X server of the test's own, which is the process's display while it lives.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    /// The pixels on its screen that are near white, as text on the game's dark windows is.
    int WhitePixels() const;

private:
    pid_t server;
};

/// A person at the window: sends each step's events through the X server, and waits for what they should bring about.
/// After the last step it closes the window.
class Visitor final : public engine::Component {
public:
    /// Gives the arguments of xdotool.
    using Events = std::function<std::string()>;

    struct Step {
        Events events;
        std::function<bool()> outcome;
    };

    std::deque<Step> steps;

private:
    void OnFrame() override;

    std::string sent;
    double deadline = 0;
};

Visitor::Events Sending(const char* events);
/// The interface object of that name, in a window that stands in the corner of the screen.
Visitor::Events Clicking(const char* name);

}  // namespace testing_support

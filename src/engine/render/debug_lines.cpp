/*
 * Collects timed lines in a shared Lines service and turns them into thin quads on the screen.
 * Draw stores world positions, and Fill projects them through the main camera each time it runs.
 */
#include "engine/render/debug_lines.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kHalfWidth = 1;  // Pixels.

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    double until;
};

struct Lines {
    void DropOld() {
        // The extra step lets a line of zero seconds outlive the moment it was added, so that Fill
        // can still find it.
        std::erase_if(list, [](const Line& line) { return line.until + Time::Step() < Time::Now(); });
    }

    bool shown = false;
    std::vector<Line> list;
};

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    if (Lines& lines = Service<Lines>(); lines.shown) {
        lines.DropOld();
        lines.list.push_back({from, to, color, Time::Now() + seconds});
    }
}

void DebugLines::SetShown(bool shown) {
    // Replacing the whole service also empties the list, whichever way it is switched.
    Service<Lines>() = {.shown = shown};
}

void DebugLines::Fill(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    Service<Lines>().DropOld();
    for (const Line& line : Service<Lines>().list) {
        const Vec3 from = camera->WorldToScreenPoint(line.from);
        const Vec3 to = camera->WorldToScreenPoint(line.to);
        // A line with either end nearer than the near plane is left out whole, since points behind
        // the camera project mirrored.
        if (std::min(from.z, to.z) > camera->NearClip()) {
            // The direction turned by a quarter: a line from (0, 0) to (10, 0) gets side (0, 1),
            // making it two pixels wide.
            const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * kHalfWidth;
            const auto corner = [&](Vec2 point) { return DrawList::Vertex{point, Vec2(0), line.color}; };
            list.AddQuad({corner(Vec2(from) - side), corner(Vec2(from) + side), corner(Vec2(to) + side),
                          corner(Vec2(to) - side)});
        }
    }
}

}  // namespace engine

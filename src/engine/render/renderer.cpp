#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/debug_lines.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/immediate_gui.h"
#include "engine/render/overlay_pass.h"
#include "engine/render/screen.h"
#include "engine/render/world_pass.h"

namespace engine {
namespace {

constexpr GLuint kWindowFramebuffer = 0;

Smoothing AffordableSmoothing() {
    return gl::IsSoftware() ? Smoothing::Filter : Smoothing::Samples;
}

}  // namespace

class Renderer::Passes {
public:
    Passes() {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);  // The sky lies on the far plane.
    }

    /// Chooses levels of detail, lays the shadows, draws the pictures of cameras with targets, and works out what the
    /// main camera sees and what the interface shows, for `DrawWorld`.
    void Prepare() {
        const std::vector<Camera*> cameras = Camera::All();
        main = Camera::Main();
        if (!cameras.empty()) {
            world.Prepare(main ? *main : *cameras.front());
        }
        DrawTargets(cameras);
        if (main) {
            sight = world.Survey(*main);
        }
        FillList();
    }

    /// Draws the world that `Prepare` worked out, for `Compose`.
    void DrawWorld(Smoothing smoothing) {
        size = Screen::Size();
        drewWorld = static_cast<bool>(main);
        if (main) {
            smoother.Begin(size, smoothing);
            world.Draw(*main, sight);
            // A software renderer fills in the world on other threads from here.
            glFlush();
        }
        std::swap(laidOut, composed);
        drawn = true;
    }

    /// Whether a frame has been drawn that is yet to be composed.
    bool Drawn() const { return drawn; }

    /// Smooths the world last drawn into `framebuffer` and draws the interface over it. Leaves `framebuffer` bound.
    void Compose(GLuint framebuffer) {
        if (drewWorld) {
            smoother.Finish(framebuffer);
            // The other threads filter the picture while this one sets up the interface's draws.
            glFlush();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glViewport(0, 0, size.x, size.y);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        overlay.Draw(composed, size, textures);
        textures.Sweep();
        drawn = false;
    }

    GLuint Offscreen() {
        if (!offscreen || offscreen->Size() != size) {
            offscreen.emplace(size, 0, 0);
        }
        return offscreen->Framebuffer();
    }

private:
    void FillList() {
        laidOut.Clear();
        DebugLines::Fill(laidOut);
        Guarded(nullptr, [this] { DrawList::onFill(&laidOut); });
        Service<ImmediateGui>().Fill(laidOut);
    }

    void DrawTargets(std::span<Camera* const> cameras) {
        std::erase_if(targets, [](const auto& entry) { return entry.first.expired(); });
        for (const Camera* camera : cameras) {
            if (camera->Target()) {
                const std::shared_ptr<const Texture> texture = camera->Target()->TextureAt(1);
                const GLuint name = textures.Bind(gl::Unit::Picture, texture);
                const gl::Target& target = targets.try_emplace(texture, texture->Size(), name, 0).first->second;
                gl::Bind(gl::Unit::Picture, 0);
                glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
                glViewport(0, 0, target.Size().x, target.Size().y);
                world.Draw(*camera);
            }
        }
    }

    TextureCache textures;
    WorldPass world{textures};
    EdgeSmoother smoother;
    OverlayPass overlay;
    /// The interface of the frame being prepared, and of the one drawn last.
    DrawList laidOut;
    DrawList composed;
    std::map<std::weak_ptr<const Texture>, gl::Target, std::owner_less<>> targets;
    Ref<Camera> main;
    WorldPass::Sight sight;
    /// The size of the frame drawn last, whatever the screen's size is by the time it is composed.
    glm::ivec2 size{0};
    bool drewWorld = false;
    bool drawn = false;
    std::optional<gl::Target> offscreen;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Present() {
    // A software renderer fills in pixels on the same processor, and its swap waits until the picture is done: a
    // frame is composed and shown once the next frame's preparation has given the other threads time to fill in its
    // world, and the next frame's world is drawn after.
    const bool late = gl::IsSoftware();
    passes->Prepare();
    if (late && passes->Drawn()) {
        Show();
    }
    passes->DrawWorld(AffordableSmoothing());
    if (!late) {
        Show();
    }
}

void Renderer::Show() {
    passes->Compose(kWindowFramebuffer);
    display.Swap();
}

void Renderer::DrawOffscreen() {
    DrawNow(AffordableSmoothing());
    glFinish();
}

Texture Renderer::Capture(Smoothing smoothing) {
    DrawNow(smoothing);
    const glm::ivec2 size = Screen::Size();
    Texture capture(size);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size.x) * Texture::kBytesPerPixel);
    for (int y = 0; y < size.y; ++y) {
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        capture.Write({0, size.y - 1 - y}, {size.x, 1}, row);
    }
    return capture;
}

void Renderer::DrawNow(Smoothing smoothing) {
    passes->Prepare();
    passes->DrawWorld(smoothing);
    passes->Compose(passes->Offscreen());
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/schema.h"
#include "engine/render/draw_list.h"

struct ImGuiContext;

namespace engine {

/// Pixels from the top left of the screen, y down.
struct GuiRect {
    static void Describe(Schema<GuiRect>& schema);

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const GuiRect&) const = default;
};

struct GuiStyle {
    float fontSize = 16;  ///< Pixels.
    Color color;          ///< Of the text.
    /// In a window: a side of 0 fits the text, and a width of -N takes one Nth of what is left of the row.
    Vec2 size{0};
    std::string tooltip;
};

/// Plain developer windows, declared anew each frame by the listeners of `onGui` and drawn over everything else.
/// It follows the mouse or the first finger, and costs nothing in a frame in which nothing is declared.
class ImmediateGui {
public:
    using Body = std::function<void()>;

    /// Raised once a frame, drawn or not. The functions below are for its listeners.
    static inline StaticEvent<ImmediateGui*> onGui;

    ImmediateGui();

    void Label(const GuiRect& rect, const std::string& text, const GuiStyle& style);
    /// It takes the keyboard when it appears. `maxLength` counts bytes; a `secret` shows as stars.
    void TextField(const GuiRect& rect, std::string& text, std::size_t maxLength, const GuiStyle& style,
                   bool secret = false);
    /// Dragging its title bar changes `rect`. What `body` declares is laid out downwards.
    void Window(int id, GuiRect& rect, const std::string& title, float titleHeight, const Body& body);

    // Within a window

    /// Takes the height that is left but for `spaceBelow`. The wheel or a drag changes `position`.
    void ScrollView(Vec2& position, float spaceBelow, const Body& body);
    /// Puts the next element to the right of the last one.
    void SameRow();
    /// Wraps at the window's edge, or at the style's width if it has one.
    void Label(const std::string& text, const GuiStyle& style);
    void Box(const std::string& text, const GuiStyle& style);
    /// Whether it was clicked in this frame.
    bool Button(const std::string& text, const GuiStyle& style);
    /// A button that is lit while `value` is set, and flips it.
    void Toggle(bool& value, const std::string& text, const GuiStyle& style);

    // For the engine

    /// Whether a window or text field lies over that point, in pixels from the bottom left.
    bool Covers(Vec2 point) const;
    void RunFrame();
    void Fill(DrawList& list) const;

private:
    void BeginFrame();
    void CreateContext();
    void Place(const GuiRect& rect);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::shared_ptr<Texture> glyphs;
    std::vector<GuiRect> covered;
    bool begun = false;
};

}  // namespace engine

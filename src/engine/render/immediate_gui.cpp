/*
 * Runs Dear ImGui for windows that listeners declare anew in each frame, and turns its output into
 * the engine's draw list. In the layout phase RunFrame raises `onGui`; the first window, field or
 * free label declared there starts the library's frame through BeginFrame, which creates the
 * context if needed and feeds in the input. RunFrame then renders, and Fill later copies the
 * triangles out. The library counts y downwards from the top and the engine upwards from the
 * bottom, so y is flipped on the way in and out.
 */
#include "engine/render/immediate_gui.h"

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
/// The one size that is rasterised; others are scaled from it.
constexpr float kFontPixels = 32;
constexpr float kTitleFontShare = 0.45f;
constexpr float kShortestFrame = 1e-4f;
constexpr float kRounding = 6;
// Place() sets position and size in every frame, so the library must not move a window itself;
// Window() does its own dragging.
constexpr ImGuiWindowFlags kBareWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Holds a style for the elements of one scope.
class Styled {
public:
    // The scale belongs to the current window, so a Styled has to live between Begin and End. A
    // fontSize of 16 gives a scale of 0.5, and the floor of 1 keeps the scale above zero.
    explicit Styled(const GuiStyle& style) {
        ImGui::SetWindowFontScale(std::max(style.fontSize, 1.0f) / kFontPixels);
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.color));
    }
    ~Styled() {
        ImGui::PopStyleColor();
        ImGui::SetWindowFontScale(1);
    }
    Styled(const Styled&) = delete;
    Styled& operator=(const Styled&) = delete;
};

/// A size that is asked for is the least: the text always fits.
ImVec2 ElementSize(const std::string& text, const GuiStyle& style) {
    // Measures at the font scale in force, so the caller's Styled has to exist already.
    const ImVec2 fitted = ImGui::CalcTextSize(text.c_str());
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    // A width of -3 with 300 pixels left gives 100; with 0 the fitted width wins below.
    const float wanted = style.size.x < 0 ? ImGui::GetContentRegionAvail().x / -style.size.x : style.size.x;
    return {std::max(wanted, fitted.x + 2 * padding.x), std::max(style.size.y, fitted.y + 2 * padding.y)};
}

void FeedInput(ImGuiIO& io) {
    const Devices& devices = Service<Devices>();
    const std::span<const Finger> fingers = devices.Fingers();
    const Vec2 screen = Screen::Size();
    const Vec2 pointer = fingers.empty() ? devices.PointerPosition() : fingers.front().position;
    io.DisplaySize = {screen.x, screen.y};
    // The library needs a time step above zero.
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    io.MousePos = {pointer.x, screen.y - pointer.y};
    // Phases up to Held count as pressed. With no finger the pointer can only hover.
    io.MouseDown[0] = !fingers.empty() && fingers.front().phase <= FingerPhase::Held;
    io.MouseWheel = devices.Wheel().y;
    io.AddInputCharactersUTF8(devices.TypedText().c_str());
    // A stroke is down for one frame only: this releases the keys of the frame before.
    std::ranges::fill(io.KeysDown, false);
    for (const Key key : devices.Strokes()) {
        io.KeysDown[static_cast<int>(key)] = true;
    }
}

const SystemRegistration system(Phase::Layout, [] { Service<ImmediateGui>().RunFrame(); });

}  // namespace

void GuiRect::Describe(Schema<GuiRect>& schema) {
    schema.Field("x", &GuiRect::x);
    schema.Field("y", &GuiRect::y);
    schema.Field("width", &GuiRect::width);
    schema.Field("height", &GuiRect::height);
}

ImmediateGui::ImmediateGui() : context(nullptr, ImGui::DestroyContext) {}

void ImmediateGui::Label(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
    BeginFrame();
    // This list lies above all windows and takes its size in pixels, so no Styled is needed. The
    // label does not enter `covered`, so Covers() ignores it.
    ImGui::GetForegroundDrawList()->AddText(nullptr, style.fontSize, {rect.x, rect.y},
                                            ImGui::GetColorU32(ToImGui(style.color)), text.c_str());
}

void ImmediateGui::TextField(const GuiRect& rect, std::string& text, std::size_t maxLength, const GuiStyle& style,
                             bool secret) {
    Place(rect);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    // The position is the window's identity: a field at another place is a new window, and takes
    // the keyboard again.
    ImGui::Begin(fmt::format("field {} {}", rect.x, rect.y).c_str(), nullptr, kBareWindow);
    ImGui::PopStyleVar();
    {
        // The inner scope ends this before End(), while the field's window is still the current
        // one.
        const Styled styled(style);
        if (ImGui::IsWindowAppearing()) {
            ImGui::SetKeyboardFocusHere();
        }
        // InputText edits in place, in maxLength + 1 bytes of which the last is the string's own
        // terminator. With a maxLength of 8, "abc" is padded with zeros to 8 bytes and cut back to
        // 3 afterwards. A full field has no zero to find, so the minimum keeps all 8. Longer text
        // is cut here.
        text.resize(maxLength);
        ImGui::SetNextItemWidth(rect.width);
        ImGui::InputText("##text", text.data(), maxLength + 1, secret ? ImGuiInputTextFlags_Password : 0);
        text.resize(std::min(text.find('\0'), maxLength));
    }
    ImGui::End();
}

void ImmediateGui::Window(int id, GuiRect& rect, const std::string& title, float titleHeight, const Body& body) {
    Place(rect);
    ImGui::Begin(fmt::format("window {}", id).c_str(), nullptr, kBareWindow);
    Button(title,
           {.fontSize = titleHeight * kTitleFontShare, .size = {-1, titleHeight - ImGui::GetStyle().WindowPadding.y}});
    // The frame of the press is left out, because its MouseDelta holds the jump to where a finger
    // lands. The moved `rect` takes effect at the next Place().
    if (ImGui::IsItemActive() && !ImGui::IsItemActivated()) {
        rect.x += ImGui::GetIO().MouseDelta.x;
        rect.y += ImGui::GetIO().MouseDelta.y;
    }
    Guarded(nullptr, body);
    ImGui::End();
}

void ImmediateGui::ScrollView(Vec2& position, float spaceBelow, const Body& body) {
    // A negative height ends the child that far above the window's bottom. The item spacing is
    // added because the library puts it between the child and the next element.
    ImGui::BeginChild("scroll", {0, -spaceBelow - ImGui::GetStyle().ItemSpacing.y});
    Guarded(nullptr, body);
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(0)) {
        // Dragging down lowers the scroll, so the content follows the pointer. `position` is only
        // written, so setting it beforehand does not scroll.
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    }
    position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

void ImmediateGui::SameRow() {
    ImGui::SameLine();
}

void ImmediateGui::Label(const std::string& text, const GuiStyle& style) {
    const Styled styled(style);
    ImGui::PushTextWrapPos(style.size.x > 0 ? ImGui::GetCursorPosX() + style.size.x : 0);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

void ImmediateGui::Box(const std::string& text, const GuiStyle& style) {
    // DisabledAlpha is 1, so this looks like any button but does not react.
    ImGui::BeginDisabled();
    Button(text, style);
    ImGui::EndDisabled();
}

bool ImmediateGui::Button(const std::string& text, const GuiStyle& style) {
    const Styled styled(style);
    const bool clicked = ImGui::Button(text.c_str(), ElementSize(text, style));
    if (!style.tooltip.empty() && ImGui::IsItemHovered()) {
        ImGui::SetTooltip("%s", style.tooltip.c_str());
    }
    return clicked;
}

void ImmediateGui::Toggle(bool& value, const std::string& text, const GuiStyle& style) {
    const ImVec4 color = ImGui::GetStyleColorVec4(value ? ImGuiCol_ButtonActive : ImGuiCol_FrameBg);
    // Hovering gets the same colour, or it would hide whether the value is set.
    ImGui::PushStyleColor(ImGuiCol_Button, color);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, color);
    value = value != Button(text, style);
    ImGui::PopStyleColor(2);
}

bool ImmediateGui::Covers(Vec2 point) const {
    // On a screen 600 high, a point at y 590 becomes 10, to compare with rects that count
    // downwards. The right and bottom edges lie outside, so touching rects never share a point.
    const float y = static_cast<float>(Screen::Size().y) - point.y;
    return std::ranges::any_of(covered, [&](const GuiRect& rect) {
        return point.x >= rect.x && point.x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
    });
}

void ImmediateGui::RunFrame() {
    // `begun` has two meanings: during this method, that the library's frame has started; between
    // calls, that there is something for Fill() to draw. Clearing it lets the first declaration
    // start a new frame.
    const bool wasShown = std::exchange(begun, false);
    covered.clear();
    Guarded(nullptr, [this] { onGui(this); });
    if (wasShown) {
        BeginFrame();  // One empty frame lets the library see that its windows have closed.
    }
    if (begun) {
        ImGui::Render();
        // A declared window counts even without vertices, and a free label counts by its vertices
        // alone. After the empty closing frame both are absent, and the library rests until
        // something is declared.
        begun = !covered.empty() || ImGui::GetDrawData()->TotalVtxCount > 0;
    }
}

void ImmediateGui::Fill(DrawList& list) const {
    // This also covers the time before the context exists, when the library's calls below could
    // not be made.
    if (!begun) {
        return;
    }
    const float height = ImGui::GetIO().DisplaySize.y;
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ImDrawList* window : std::span(ImGui::GetDrawData()->CmdLists, ImGui::GetDrawData()->CmdListsCount)) {
        for (const ImDrawCmd& command : window->CmdBuffer) {
            vertices.clear();
            indices.clear();
            // Indices point into the whole window's vertices, counted from VtxOffset. Each one
            // gets a vertex of its own here, so a command of 6 indices yields 6 vertices, indexed
            // 0 to 5.
            for (const ImDrawIdx index : std::span(window->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = window->VtxBuffer[static_cast<int>(command.VtxOffset) + index];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                indices.push_back(static_cast<std::uint32_t>(vertices.size()));
                vertices.push_back({{vertex.pos.x, height - vertex.pos.y},
                                    {vertex.uv.x, vertex.uv.y},
                                    {color.x, color.y, color.z, color.w}});
            }
            const ImVec4& clip = command.ClipRect;
            // The clip holds left, top, right and bottom. After the flip the bottom gives the
            // lower corner and the top the upper one.
            list.SetClip(DrawList::Clip{{clip.x, height - clip.w}, {clip.z, height - clip.y}});
            list.Add(vertices, indices, glyphs);
        }
    }
}

void ImmediateGui::BeginFrame() {
    if (std::exchange(begun, true)) {
        return;
    }
    if (!context) {
        CreateContext();
    }
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
}

void ImmediateGui::CreateContext() {
    context.reset(ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Promises that VtxOffset is honoured, as Fill() does.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);
    io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(Key::Right);
    ImGui::GetStyle().WindowRounding = kRounding;
    ImGui::GetStyle().FrameRounding = kRounding;
    ImGui::GetStyle().DisabledAlpha = 1;

    ImFontConfig font;
    font.SizePixels = kFontPixels;
    if (std::filesystem::exists(kFontFile)) {
        io.Fonts->AddFontFromFileTTF(kFontFile, kFontPixels, &font, io.Fonts->GetGlyphRangesCyrillic());
    } else {
        io.Fonts->AddFontDefault(&font);
    }
    std::uint8_t* pixels = nullptr;
    glm::ivec2 size;
    // Also builds the font atlas, without which NewFrame cannot run. `pixels` belongs to the
    // atlas, so it is released only after Write().
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    glyphs = std::make_shared<Texture>(size);
    glyphs->Write({0, 0}, size, {pixels, static_cast<std::size_t>(size.x * size.y * Texture::kBytesPerPixel)});
    io.Fonts->ClearTexData();
}

void ImmediateGui::Place(const GuiRect& rect) {
    BeginFrame();
    covered.push_back(rect);
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class DrawList;
class Graphic;
class Selectable;

/// The active elements of all canvases, back to front: `Service<InterfaceTree>()`. It lays them out at the end of each
/// frame, finds them under the pointer and draws them. Only drawing needs a display.
class InterfaceTree {
public:
    /// An element as the player sees it.
    struct Shown {
        Ref<SceneObject> object;
        Rect rect;                 ///< In its own space.
        std::optional<Rect> clip;  ///< In pixels.
    };

    InterfaceTree();

    void Add(Canvas& canvas);
    /// Brings every rectangle up to date now.
    void LayOut();
    /// The frontmost element that catches the pointer at that pixel.
    Ref<SceneObject> Raycast(Vec2 pixel);
    /// Those that no group has faded out, back to front.
    std::vector<Shown> VisibleElements();

private:
    static constexpr std::size_t kNoParent = SIZE_MAX;

    /// The pointers hold for as long as the scene's structure does.
    struct Node {
        RectTransform* transform = nullptr;
        std::size_t parent = kNoParent;
        std::vector<RectTransform*> children = {};
        std::vector<LayoutRule*> rules = {};
        std::vector<Graphic*> graphics = {};
        CanvasGroup* group = nullptr;
        Selectable* selectable = nullptr;
        bool masks = false;
        bool handlesPointer = false;
        Rect rect = {};
    };

    /// What a node takes from those above it and hands down.
    struct Look {
        Color tint;
        Mat4 press{1};
        std::optional<Rect> clip;
    };

    void Collect();
    void Collect(SceneObject& object, std::size_t parent);
    static void Note(Node& node, Component& component);
    void PlaceNodes();
    bool MeasureNodes();
    bool Catches(const Node& node, Vec2 pixel) const;
    std::vector<Look> Looks() const;
    void Draw(DrawList* list);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Node> nodes;
    std::uint64_t structureVersion = 0;
};

}  // namespace engine

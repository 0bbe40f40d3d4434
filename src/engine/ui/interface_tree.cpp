/*
 * Flattens the canvases into one list of nodes, which layout, pointer search and drawing all walk.
 * A parent stands before its children there, so a forward walk finds the parent's result ready and
 * goes from back to front, while a backward walk meets the frontmost element first. The list is
 * rebuilt only when the scene's structure version changes, but rectangles are recomputed at each
 * layout. Searching, listing and drawing each lay out first and so work on current rectangles.
 */
#include "engine/ui/interface_tree.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

/// A fit within a fit settles one level a pass.
constexpr int kMostLayoutPasses = 6;
constexpr float kInvisible = 0.004f;

// The keys compare from left to right: sorting order first, then the sibling indices from the root
// down. A canvas with order 0 at root index 2 has the key {0, 2}; one nested in it as child 1 has
// {0, 2, 1}, which sorts after its own prefix and is drawn on top.
std::vector<int> DrawingOrder(const Ref<Canvas>& canvas) {
    std::vector<int> order;
    for (Ref<SceneObject> object = canvas->Owner(); object; object = object->Parent()) {
        order.push_back(object->SiblingIndex());
    }
    order.push_back(canvas->SortingOrder());
    std::ranges::reverse(order);
    return order;
}

Mat4 ScalingAbout(Vec2 centre, float scale) {
    // The offset keeps the centre in place: with a centre at 100 and a scale of 0.9, it goes to 10
    // + 90 = 100.
    return Compose(Vec3(centre * (1 - scale), 0), Quat(1, 0, 0, 0), Vec3(scale));
}

}  // namespace

InterfaceTree::InterfaceTree() {
    DrawList::onFill.Add(this, &InterfaceTree::Draw);
}

void InterfaceTree::Add(Canvas& canvas) {
    if (std::ranges::find(canvases, Ref<Canvas>(canvas)) == canvases.end()) {
        canvases.emplace_back(canvas);
    }
}

void InterfaceTree::LayOut() {
    Collect();
    int passes = 0;
    do {
        // Measuring needs placed rectangles, and a changed measurement calls for placing again.
        // The limit on passes ends the loop even if sizes keep changing.
        PlaceNodes();
    } while (MeasureNodes() && ++passes < kMostLayoutPasses);
}

Ref<SceneObject> InterfaceTree::Raycast(Vec2 pixel) {
    LayOut();
    for (const Node& node : nodes | std::views::reverse) {
        if (Catches(node, pixel)) {
            return node.transform->Owner();
        }
    }
    return nullptr;
}

std::vector<InterfaceTree::Shown> InterfaceTree::VisibleElements() {
    LayOut();
    const std::vector<Look> looks = Looks();
    std::vector<Shown> shown;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (looks[index].tint.a > kInvisible) {
            shown.push_back({nodes[index].transform->Owner(), nodes[index].rect, looks[index].clip});
        }
    }
    return shown;
}

void InterfaceTree::Collect() {
    if (structureVersion == Scene::StructureVersion()) {
        return;
    }
    // A canvas dropped here returns to the list only through Add.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->ActiveAndEnabled(); });
    std::ranges::sort(canvases, {}, &DrawingOrder);
    nodes.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        Collect(canvas->Owner(), kNoParent);
    }
    structureVersion = Scene::StructureVersion();
}

void InterfaceTree::Collect(SceneObject& object, std::size_t parent) {
    const std::size_t index = nodes.size();
    // This reference is valid only until the recursion below enlarges the vector. That is why
    // children are given the index of their parent and not its address.
    Node& node = nodes.emplace_back(Node{&RectTransform::Of(object), parent});
    for (int component = 0; component < object.ComponentCount(); ++component) {
        Note(node, object.ComponentAt(component));
    }
    if (parent != kNoParent) {
        // A floating child is kept from the parent's layout rules but is still a node, placed by
        // its anchors.
        if (!node.transform->floats) {
            nodes[parent].children.push_back(node.transform);
        }
    }
    for (int child = 0; child < object.ChildCount(); ++child) {
        // A nested canvas is the root of its own tree; following it here would list its elements
        // twice.
        if (object.Child(child).ActiveSelf() && !object.Child(child).Get<Canvas>()) {
            Collect(object.Child(child), index);
        }
    }
}

void InterfaceTree::Note(Node& node, Component& component) {
    if (&component == node.transform || !component.ActiveAndEnabled()) {
        return;
    }
    // This test stands apart from the chain below, so that one component can be both a rule and a
    // graphic.
    if (auto* rule = dynamic_cast<LayoutRule*>(&component)) {
        node.rules.push_back(rule);
    }
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        node.graphics.push_back(graphic);
    } else if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
        node.group = group;
    } else if (auto* selectable = dynamic_cast<Selectable*>(&component)) {
        node.selectable = selectable;
        node.handlesPointer = true;
    } else {
        node.masks |= dynamic_cast<RectMask*>(&component) != nullptr;
        node.handlesPointer |= dynamic_cast<PressHandler*>(&component) || dynamic_cast<ClickHandler*>(&component) ||
                               dynamic_cast<DragHandler*>(&component);
    }
}

// One forward pass is enough to place everything for the current content sizes, because a node's
// frame depends only on its own rules and on a parent that has been handled already.
void InterfaceTree::PlaceNodes() {
    for (Node& node : nodes) {
        RectTransform& transform = *node.transform;
        if (node.parent == kNoParent) {
            transform.slot = Rect();
        } else if (!transform.slot) {
            transform.AdoptMove();
        }
        Rect frame = transform.slot ? *transform.slot : transform.AnchoredFrame(nodes[node.parent].rect);
        // Rules act in component order, each on the frame that the one before it left.
        for (LayoutRule* rule : node.rules) {
            if (const std::optional<Rect> constrained = rule->Constrain(frame)) {
                transform.slot = frame = *constrained;
            }
        }
        transform.MoveTo(frame);
        node.rect = transform.AboutPivot(frame.Size());
        // Old slots go before the rules hand out new ones, so a child that no rule places any more
        // falls back to its anchors.
        for (RectTransform* child : node.children) {
            child->slot.reset();
        }
        for (LayoutRule* rule : node.rules) {
            rule->Arrange(node.rect, node.children);
        }
    }
}

bool InterfaceTree::MeasureNodes() {
    bool changed = false;
    for (const Node& node : nodes) {
        RectTransform& transform = *node.transform;
        if (transform.fit == ContentFit::None) {
            continue;
        }
        Vec2 content(0);
        for (LayoutRule* rule : node.rules) {
            // Each axis takes the largest demand of any rule; a rule without a measurement counts
            // as zero.
            content = glm::max(content, rule->MeasureContent(node.rect.Size()).value_or(Vec2(0)));
        }
        // The exchange runs for each fitted node, even after a change has been found, since this
        // operator does not short-circuit.
        changed |= std::exchange(transform.contentSize, content) != content;
    }
    return changed;
}

bool InterfaceTree::Catches(const Node& node, Vec2 pixel) const {
    const auto covers = [pixel](const Node& other) {
        return other.rect.Contains(other.transform->ScreenToLocal(pixel));
    };
    // Where there are graphics, their raycast flags decide; an element without any is a target if
    // it handles the pointer. A selectable passes the test below either way.
    const bool target =
        node.graphics.empty() ? node.handlesPointer : std::ranges::any_of(node.graphics, &Graphic::RaycastTarget);
    if (!(target || node.selectable) || !covers(node)) {
        return false;
    }
    // The walk starts at the node itself, so its own group can block it too. Being inside the
    // rectangle is not enough: each mask above must also contain the pixel.
    for (const Node* above = &node; above; above = above->parent == kNoParent ? nullptr : &nodes[above->parent]) {
        if ((above->group && !above->group->BlocksRaycasts()) || (above->masks && !covers(*above))) {
            return false;
        }
    }
    return true;
}

std::vector<InterfaceTree::Look> InterfaceTree::Looks() const {
    std::vector<Look> looks;
    for (const Node& node : nodes) {
        Look look = node.parent == kNoParent ? Look() : looks[node.parent];
        const auto onScreen = [](const Node& other) {
            return Transformed(other.rect, other.transform->Owner().WorldMatrix());
        };
        // A mask clips what is below it, not the element that carries it. Looking one level up
        // suffices, as the clips of higher masks come down with the copied look.
        if (node.parent != kNoParent && nodes[node.parent].masks) {
            const Rect mask = onScreen(nodes[node.parent]);
            // The first mask is taken as it is, and further ones narrow it: 0 to 300 and 200 to
            // 500 leave 200 to 300.
            look.clip = look.clip.value_or(mask).Intersection(mask);
        }
        look.tint.a *= node.group ? node.group->Alpha() : 1;
        if (node.selectable) {
            look.tint = look.tint * node.selectable->Tint();
            // The right-hand matrix acts first, so an inner element is scaled about its own centre
            // before the scaling of those above it applies.
            look.press = look.press * ScalingAbout(onScreen(node).Centre(), node.selectable->Scale());
        }
        looks.push_back(look);
    }
    return looks;
}

void InterfaceTree::Draw(DrawList* list) {
    LayOut();
    const std::vector<Look> looks = Looks();
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const Node& node = nodes[index];
        const auto& [tint, press, clip] = looks[index];
        const Mat4 toScreen = press * node.transform->Owner().WorldMatrix();
        const Painter painter(*list, toScreen, tint);
        if (tint.a <= kInvisible || painter.PixelsPerUnit() <= 0 ||
            (clip && clip->Intersection(Transformed(node.rect, toScreen)).IsEmpty())) {
            // This skips one node, not its branch: children have their own turn, and one that
            // reaches beyond its parent may still be visible.
            continue;
        }
        list->SetClip(clip ? std::optional(DrawList::Clip{clip->min, clip->max}) : std::nullopt);
        for (Graphic* graphic : node.graphics) {
            Guarded(graphic, [&] { graphic->Draw(painter, node.rect); });
        }
    }
    // Whatever is added to the list afterwards must not inherit the last element's clip.
    list->SetClip(std::nullopt);
}

namespace {
const SystemRegistration system(Phase::Layout, [] { Service<InterfaceTree>().LayOut(); });
}

}  // namespace engine

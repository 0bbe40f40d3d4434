/*
 * Draws small scenes and compares single pixels with the colours expected there. Most tests enter
 * a scene written as JSON, find a world point's place on the screen through the main camera,
 * capture a picture and read that pixel; others fill the draw list directly in screen coordinates.
 * Glowing boxes on black keep the expected colours independent of light. The first two tests need
 * no picture: they check the geometry of shapes and the occlusion buffer by calculation.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <map>

#include "engine/content/content.h"
#include "engine/input/devices.h"
#include "engine/render/environment.h"
#include "engine/render/immediate_gui.h"
#include "engine/render/level_of_detail.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kBlack{0, 0, 0};
// Red above blue, since y counts downwards in SVG. Tests can tell from it which way up a picture
// is drawn.
constexpr const char* kTwoHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
    <rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f"/></svg>)";

// Measures the distance over all four channels together, so alpha counts although the message
// leaves it out. An error of 0.03 in each of red, green and blue gives 0.052 and passes; 0.04 in
// each gives 0.069 and fails.
MATCHER_P(Shows, wanted, "") {
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return glm::distance(arg.ToVec4(), wanted.ToVec4()) < 0.06f;
}

class Drawing : public testing::Test {
protected:
    // The run is a member and so already exists when the size is set here. Tests that use fixed
    // screen points count on these 180 rows.
    Drawing() { Screen::SetSize({320, 180}); }

    /// Adds a camera ten metres before the origin that sees black behind.
    void Enter(std::string_view objects) {
        // Doubled braces are fmt's way to write one. The objects are pasted in as JSON text, so
        // several of them must come already joined by commas.
        run.Enter(fmt::format(R"({{"position": [0, 0, -10], "Camera": {{"background": "#000000"}}}}, {})", objects));
    }

    /// A box whose colour does not depend on the light.
    static std::string Lamp(const char* name, const char* position, const char* color) {
        return fmt::format(
            R"({{"name": "{}", "position": {}, "Mesh": {{"shape": "Box", "color": "{}", "material": {{"emission": 1, "gloss": 0}}}}}})",
            name, position, color);
    }

    /// `point` in screen coordinates, which count up from the bottom row.
    static Color PixelOf(const Texture& picture, Vec2 point) {
        // PixelAt counts rows from the top, so y is turned over: on a screen of 180 rows, 126
        // becomes 54. The height is read at each call, which keeps this right after a resize.
        return picture.PixelAt({point.x, static_cast<float>(Screen::Size().y) - point.y});
    }

    // Captures a new picture at each call, so a change to the scene shows without further steps. A
    // test that reads many points of one view should capture once and use PixelOf.
    static Color Pixel(Vec2 point, Smoothing smoothing = Smoothing::Filter) {
        return PixelOf(Service<Renderer>().Capture(smoothing), point);
    }

    // Needs a main camera. A test whose camera draws into a picture has none and must use Pixel.
    static Color Seen(Vec3 point, Smoothing smoothing = Smoothing::Filter) {
        return Pixel(Camera::Main()->WorldToScreenPoint(point), smoothing);
    }

    // The corners run clockwise from the lower left, with y upwards. Texture rows count from the
    // top, so v is 1 at the low edge and 0 at the high one; swapped, pictures would stand on their
    // heads.
    static void AddSquare(DrawList& list, float low, float high, Color color,
                          std::shared_ptr<const Texture> texture = {}) {
        list.AddQuad({{{{low, low}, {0, 1}, color},
                       {{low, high}, {0, 0}, color},
                       {{high, high}, {1, 0}, color},
                       {{high, low}, {1, 1}, color}}},
                     std::move(texture));
    }

    testing_support::TestRun run;
};

TEST(Primitives, AreClosedFaceOutwardsAndHaveTheirVolume) {
    const std::vector<Vec2> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // The volumes follow from the outer sizes. The rounded box's radius of 5 is cut to 1, which
    // makes it a sphere; the four-sided cylinder stands on a square of diagonal 2, so 2 * 3 = 6;
    // the torus has a ring radius of 2 and a tube radius of 0.5, so 2 * pi^2 * 2 * 0.25 = pi^2.
    const std::vector<std::pair<Primitive, float>> cases{
        {{.shape = Shape::Box, .size = {1, 2, 3}}, 6},
        {{.shape = Shape::Box, .size = {2, 3, 2}, .taper = 0}, 4},
        {{.shape = Shape::RoundedBox, .size = Vec3(2), .radius = 5}, kPi * 4 / 3},
        {{.shape = Shape::Sphere, .size = {2, 4, 6}}, kPi * 8},
        {{.shape = Shape::Capsule, .size = {2, 5, 2}}, kPi * (3 + 4.0f / 3)},
        {{.shape = Shape::Cylinder, .size = {2, 3, 2}, .sides = 4}, 6},
        {{.shape = Shape::Cone, .size = {2, 3, 2}}, kPi},
        {{.shape = Shape::Torus, .size = {5, 1, 5}}, kPi * kPi},
        {{.shape = Shape::Wedge, .size = {1, 2, 3}}, 3},
        {{.shape = Shape::Lathe, .profile = {{0, -1}, {1, 0}, {0, 1}}}, kPi * 2 / 3},
        {{.shape = Shape::Prism, .size = {1, 1, 3}, .profile = diamond}, 6},
    };
    for (const auto& [primitive, wanted] : cases) {
        // The fewest segments, as for a distant shadow, must still close the shape.
        for (const int segments : {64, 4}) {
            SCOPED_TRACE(fmt::format("{} in {}", EnumName(primitive.shape), segments));
            const Geometry geometry = Tessellate(primitive, segments);
            float volume = 0;
            std::map<std::pair<std::array<int, 3>, std::array<int, 3>>, int> edges;  // by where their ends lie
            for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
                const auto corner = [&](int index) { return geometry.vertices[geometry.indices[first + index]]; };
                // Twice the triangle's area as a vector, which points outwards if the corners are
                // in the right order. Dotted with a corner and divided by 6 it gives the signed
                // volume of a tetrahedron, and over a closed surface these add up to the volume
                // inside.
                const Vec3 area =
                    glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
                volume += glm::dot(corner(0).position + 1.0f, area) / 6;  // Off the origin, so that a hole would tell.
                for (int side = 0; side < 3; ++side) {
                    const auto at = [&](int index) {
                        // Corners are compared by place, not by index, because vertices with
                        // different normals may share a position. Rounding to a ten-thousandth
                        // makes near-equal positions the same key.
                        const glm::ivec3 point = glm::round(corner(index % 3).position * 1e4f);
                        return std::array{point.x, point.y, point.z};
                    };
                    // A triangle adds one to its edge P to Q and takes one from Q to P. Its
                    // neighbour runs the same edge from Q to P and does the reverse, so both
                    // counts return to 0; a hole or a flipped triangle leaves a remainder.
                    ++edges[{at(side), at(side + 1)}];
                    --edges[{at(side + 1), at(side)}];
                }
                // Strictly above zero, so a triangle without area fails as well as one whose
                // winding disagrees with its normal.
                ASSERT_GT(glm::dot(area, corner(0).normal), 0);
                ASSERT_TRUE(glm::all(glm::lessThan(glm::abs(corner(0).position), HalfExtents(primitive) + 1e-4f)));
            }
            // Closed: each edge is met once the other way round.
            EXPECT_TRUE(std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; }));
            if (segments == 64) {
                EXPECT_NEAR(volume, wanted, wanted * 0.02f);
            } else {
                // An octahedron fills 1/pi of its sphere, about 0.32, so 0.3 leaves a little room.
                EXPECT_GT(volume, wanted * 0.3f);  // as much as an octahedron holds of its sphere
            }
        }
    }
    // A thin ring needs fewer segments round its tube than a thick one.
    const auto triangles = [](float thickness) {
        return Tessellate({.shape = Shape::Torus, .size = {5, thickness, 5}}, 32).indices.size() / 3;
    };
    EXPECT_LT(triangles(0.2f), triangles(2) / 2);
}

TEST(OcclusionBuffer, HidesOnlyWhatLiesWhollyBehindLargeBoxes) {
    // The box runs from -1 to 1 before scaling, so half is its half size: the wall below reaches
    // from 19.5 to 20.5 in depth, and the floor's top lies at -1.5.
    const auto boxAt = [](Vec3 centre, Vec3 half) { return glm::scale(glm::translate(Mat4(1), centre), half); };
    OcclusionBuffer occlusion;
    // No view matrix is applied, so the eye is at the origin and looks along positive z.
    occlusion.Begin(glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9, 0.1f, 1000.0f));
    // With no box added yet, nothing may be hidden.
    EXPECT_FALSE(occlusion.Hides({Vec3(-1, -1, 49), Vec3(1, 1, 51)}));
    // A wall ahead, and a floor that runs from behind the eye, which the near plane cuts.
    occlusion.AddBox(boxAt({0, 0, 20}, {5, 5, 0.5f}), Vec3(0));
    occlusion.AddBox(boxAt({0, -2, 10}, {10, 0.5f, 20}), Vec3(0));
    // The wall's edge is seen at a slope of 5 / 19.5 = 0.256. The second box reaches x = 14 at
    // depth 48, a slope of 0.29, and so shows past it; the first reaches just 2 / 48. Calling a
    // visible thing hidden would make it vanish from the picture.
    const std::vector<std::tuple<Vec3, Vec3, bool>> cases{
        {{0, 0, 50}, Vec3(2), true},           // behind the wall
        {{12, 0, 50}, Vec3(2), false},         // peeping past its edge
        {{0, 0, 10}, Vec3(1), false},          // in front of it
        {{0, 0, -10}, Vec3(1), false},         // behind the eye
        {{0, -6, 20}, Vec3(1), true},          // under the floor
        {{0, -1.49f, 6}, Vec3(0.01f), false},  // a pebble on it
        {{0, 0, 19.6f}, Vec3(1), false},       // in the wall itself
    };
    for (const auto& [centre, half, hidden] : cases) {
        EXPECT_EQ(occlusion.Hides({centre - half, centre + half}), hidden)
            << centre.x << " " << centre.y << " " << centre.z;
    }
}

TEST_F(Drawing, ThingsAppearWhereTheCameraProjectsThem) {
    // Both lamps lie on one line from the eye at z = -10: (6, 3, 15) is 1.5 times (4, 2, 10). The
    // green one is therefore straight behind the red and must not show.
    Enter(Lamp("Red", "[4, 2, 0]", "#ff0000") + "," + Lamp("Hidden", "[6, 3, 5]", "#00ff00"));
    const Vec3 viewport = Camera::Main()->WorldToViewportPoint({4, 2, 0});
    EXPECT_GT(viewport.x, 0.5f);
    EXPECT_GT(viewport.y, 0.5f);
    // z is the distance in front of the camera, here 0 - (-10) = 10, and turns negative behind it.
    EXPECT_FLOAT_EQ(viewport.z, 10);
    EXPECT_LT(Camera::Main()->WorldToViewportPoint({0, 0, -11}).z, 0);
    for (const Smoothing smoothing : {Smoothing::Filter, Smoothing::Samples}) {
        EXPECT_THAT(Seen({4, 2, 0}, smoothing), Shows(kRed));
        EXPECT_THAT(Seen({-4, 2, 0}, smoothing), Shows(kBlack));
    }
    run.Play("resize 200 300");
    EXPECT_THAT(Seen({3.7f, 2, 0}), Shows(kRed));

    Scene::FindNamed("Red")->Add<PostProcessVolume>()->SetSaturation(-100);
    // Without saturation, pure red becomes a grey of about 0.3.
    EXPECT_THAT(Seen({3.7f, 2, 0}), Shows(Color{0.3f, 0.3f, 0.3f}));
}

TEST_F(Drawing, MergedMeshesStillMoveChangeAndVanish) {
    Enter(Lamp("Mover", "[-4, 0, 0]", "#ff0000") + "," + Lamp("Tinted", "[-2, 0, 0]", "#ff0000") + "," +
          Lamp("Switched", "[0, 0, 0]", "#ff0000") + "," + Lamp("Doomed", "[2, 0, 0]", "#ff0000") + "," +
          Lamp("Kept", "[4, 0, 0]", "#ff0000") +
          R"(, {"position": [0, -4, 0], "Mesh": {"shape": "Box"}, "repeat": {"count": 100, "offset": [0.1, 0, 0]}})");
    // This draws the scene once before anything changes, so the changes below meet meshes that are
    // already prepared for drawing.
    EXPECT_THAT(Seen({-4, 0, 0}), Shows(kRed));
    Scene::FindNamed("Mover")->SetPosition({-4, 3, 0});
    Scene::FindNamed("Tinted")->Require<Mesh>()->SetTint(kGreen);
    const Ref<SceneObject> switched = Scene::FindNamed("Switched");
    switched->SetActive(false);
    Scene::FindNamed("Doomed")->Destroy();
    run.RunFrame();
    // Each lamp has changed in its own way, and Kept, left alone, must still be there: changing
    // one mesh may not disturb the rest.
    for (const auto& [x, color] : {std::pair(-4, kBlack), {-2, kGreen}, {0, kBlack}, {2, kBlack}, {4, kRed}}) {
        EXPECT_THAT(Seen({x, 0, 0}), Shows(color)) << x;
    }
    EXPECT_THAT(Seen({-4, 3, 0}), Shows(kRed));
    // No frame is run in between; the capture alone must pick up the lamp's return.
    switched->SetActive(true);
    EXPECT_THAT(Seen({0, 0, 0}), Shows(kRed));
    Enter(Lamp("Next", "[0, 0, 0]", "#0000ff"));
    // Kept stood here, so this shows that the earlier scene's meshes left with it.
    EXPECT_THAT(Seen({4, 0, 0}), Shows(kBlack));
}

TEST_F(Drawing, AMergedRowShowsWhereverTheCameraGoesAndAboveAWallInFrontOfIt) {
    // Red lamps a metre apart, in a row along x at eye height and in another that shows above a blue wall.
    const auto row = [](float y) {
        return fmt::format(
            R"({{"position": [-40, {}, 0], "Mesh": {{"shape": "Box", "size": [0.5, 0.5, 0.5], "color": "#ff0000", "material": "world/materials/lamp"}}, "repeat": {{"count": 81, "offset": [1, 0, 0]}}}})",
            y);
    };
    // The wall is 3 high and stands halfway between the eye and the rows. The line of sight to a
    // lamp at height 4 passes it at height 2, above its top at 1.5, while the middle of the row at
    // eye height is covered.
    Enter(
        row(0) + "," + row(4) +
        R"(, {"position": [0, 0, -5], "Mesh": {"shape": "Box", "size": [8, 3, 0.5], "color": "#0000ff", "material": {"emission": 1, "gloss": 0}}})");
    EXPECT_THAT(Seen({0, 0, -5.25f}), Shows(kBlue));
    for (const float x : {-2.0f, 0.0f, 3.0f}) {
        EXPECT_THAT(Seen({x, 4, 0}), Shows(kRed)) << x;
    }
    EXPECT_THAT(Seen({0.5f, 4, 0}), Shows(kBlack));
    SceneObject& eye = Camera::Main()->Owner();
    // The rows run from -40 to 40, so even from 35 the lamps up to 39 exist. The wall stays out of
    // the way: from -9 the line to the lamp at -5 passes it at -7, clear of its edge at -4.
    for (const float x : {-30.0f, -9.0f, 12.0f, 35.0f}) {
        eye.SetPosition({x, 0, -10});
        run.RunFrame();
        const Texture picture = Service<Renderer>().Capture(Smoothing::Filter);
        for (float lamp = x - 4; lamp <= x + 4; ++lamp) {
            // Lamps are 0.5 wide and a metre apart, so half a metre on from a lamp's centre lies
            // the middle of a gap.
            for (const auto& [offset, color] : {std::pair(0.0f, kRed), {0.5f, kBlack}}) {
                EXPECT_THAT(PixelOf(picture, Camera::Main()->WorldToScreenPoint({lamp + offset, 0, 0})), Shows(color))
                    << x << " " << lamp + offset;
            }
        }
    }
}

TEST_F(Drawing, AShadowFollowsItsCasterAndLeavesNoTrail) {
    // The sun stands at 45 degrees on the camera's side, so a shadow falls 2 down while it goes 2
    // back: the caster at (-3, 2, -2) darkens the wall at (-3, 0, 0).
    Enter(R"({"Environment": {"sunYaw": 180, "sunElevation": 45}}, {"Mesh": {"shape": "Quad", "size": 30}},
             {"name": "Caster", "position": [-3, 2, -2], "Mesh": {"shape": "Sphere", "size": 1.5}})");
    // Measured where the shadow will fall later, which gives the brightness of the bare wall to
    // compare both places with.
    const float lit = Seen({3, 0, 0}).r;
    EXPECT_LT(Seen({-3, 0, 0}).r, lit - 0.2f);
    Scene::FindNamed("Caster")->SetPosition({3, 2, -2});
    EXPECT_LT(Seen({3, 0, 0}).r, lit - 0.2f);
    EXPECT_NEAR(Seen({-3, 0, 0}).r, lit, 0.05f);
}

TEST_F(Drawing, EveryShippedMaterialDrawsAndALightMapTintsOne) {
    run.Write("halves.svg", kTwoHalves);
    Enter(R"({"name": "Wall", "Mesh": {"shape": "Box", "size": [6, 6, 1]}})");
    const Ref<Mesh> wall = Scene::FindNamed("Wall")->Require<Mesh>();
    // Goes by what the content holds, so a new material in this folder is checked without a change
    // here.
    for (const std::string& path : Content::List("world/materials")) {
        wall->SetMaterial(Content::Load<Material>(path));
        EXPECT_THAT(Seen({0.3f, -2, -0.5f}), testing::Not(Shows(kBlack))) << path;
    }
    wall->SetMaterial(Content::Load<Material>("world/materials/matt"));
    wall->SharedMaterial()->SetTexture("_Lightmap", Content::Load<Picture>("halves"));
    // Comparing red with blue, not with a fixed colour, leaves room for the scene's light on the
    // matt surface.
    EXPECT_GT(Seen({0, 2, 0}).r, Seen({0, 2, 0}).b + 0.5f);
    EXPECT_GT(Seen({0, -2, 0}).b, Seen({0, -2, 0}).r + 0.5f);
}

TEST_F(Drawing, ACameraDrawsItsLayersUprightIntoAPicture) {
    run.Write("view.json", R"({"type": "RenderTexture", "size": 64})");
    // An orthographic size of 1 shows heights from -1 to 1. The picture is drawn over 100 screen
    // units, so the lamp at 0.5 appears at 75 and the one at -0.5 at 25, where its hidden layer
    // leaves the blue background.
    run.Enter(R"({"position": [0, 0, -10], "Camera": {"target": "view", "orthographic": true, "orthographicSize": 1,
                                                     "background": "#0000ff", "hiddenLayers": [5]}},)" +
              Lamp("Top", "[0, 0.5, 0]", "#ff0000") + "," + Lamp("Bottom", "[0, -0.5, 0]", "#00ff00"));
    Scene::FindNamed("Bottom")->SetLayer(5);
    DrawList::onFill.Add(
        [](DrawList* list) { AddSquare(*list, 0, 100, {}, Content::Load<Picture>("view")->TextureAt(1)); });
    // The scene's one camera draws into a picture and does not count as the main camera, which is
    // why the points below are given directly.
    EXPECT_FALSE(Camera::Main());
    EXPECT_THAT(Pixel({50, 75}), Shows(kRed));
    EXPECT_THAT(Pixel({50, 25}), Shows(kBlue));
}

TEST_F(Drawing, TheDrawListBlendsClipsAndShowsRewrittenTextures) {
    const auto texture = std::make_shared<Texture>(glm::ivec2(1));
    DrawList::onFill.Add([&](DrawList* list) {
        AddSquare(*list, 0, 100, kRed);
        // The clip holds for what is added after it, so the red square keeps its full height and
        // the textured one covers just the lower half.
        list->SetClip(DrawList::Clip{{0, 0}, {100, 50}});
        AddSquare(*list, 0, 100, Color().WithAlpha(0.5f), texture);
    });
    // The new texture has not been written yet and is transparent, so the red below it shows
    // unchanged.
    EXPECT_THAT(Pixel({50, 25}), Shows(kRed));
    texture->Write({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 0, 255, 255});
    // Half of the blue just written over half of the red: the draw list must send the new pixels
    // although the texture has been drawn before.
    EXPECT_THAT(Pixel({50, 25}), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(Pixel({50, 75}), Shows(kRed));
    // Column 1 is outside a texture one pixel wide.
    EXPECT_THROW(texture->Write({1, 0}, {1, 1}, std::array<std::uint8_t, 4>{}), std::out_of_range);
}

TEST_F(Drawing, ATextureThatLetsGoOfItsPixelsStillShowsWhatIsWrittenLater) {
    const auto texture = std::make_shared<Texture>(glm::ivec2(2, 1));
    texture->LetGoOnceUploaded();
    texture->Write({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    DrawList::onFill.Add([&](DrawList* list) { AddSquare(*list, 0, 100, {}, texture); });
    // The two pixels are stretched over 100 units, so 25 and 75 are their centres. The right one
    // was never written and adds nothing.
    EXPECT_THAT(Pixel({25, 50}), Shows(Color{0, 1, 0}));
    EXPECT_THAT(Pixel({75, 50}), Shows(kBlack));
    // Drawing uploaded the texture, so the copy in memory is gone and reading a pixel has to fail.
    EXPECT_FALSE(texture->Held());
    EXPECT_THROW(texture->PixelAt({0, 0}), std::logic_error);

    texture->Write({1, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 0, 255, 255});
    // The left pixel must still be green. With no copy left in memory, the second write can go up
    // only as a patch; sending the whole texture again would lose the first.
    EXPECT_THAT(Pixel({25, 50}), Shows(Color{0, 1, 0}));
    EXPECT_THAT(Pixel({75, 50}), Shows(kBlue));
    // The patch is dropped once drawn, so later writes do not pile up.
    EXPECT_TRUE(texture->Patches().empty());
}

TEST_F(Drawing, ATextureThatKeepsItsCoverageOnlyShowsWhiteByAlpha) {
    const auto texture = std::make_shared<Texture>(glm::ivec2(3, 1));
    texture->LetGoOnceUploaded();
    texture->KeepCoverageOnly();
    // Still given as four bytes a pixel, of which the last alone counts: alpha 255 shows as white
    // and 128 as half white over black, whatever the other three say.
    texture->Write({0, 0}, {2, 1}, std::array<std::uint8_t, 8>{0, 255, 0, 255, 255, 0, 0, 128});
    DrawList::onFill.Add([&](DrawList* list) { AddSquare(*list, 0, 150, {}, texture); });
    EXPECT_THAT(Pixel({25, 50}), Shows(Color{1, 1, 1}));
    EXPECT_THAT(Pixel({75, 50}), Shows(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(Pixel({125, 50}), Shows(kBlack));

    // A later write of one pixel goes as a patch, whose rows are not a multiple of four bytes.
    texture->Write({2, 0}, {1, 1}, std::array<std::uint8_t, 4>{0, 0, 255, 255});
    EXPECT_THAT(Pixel({125, 50}), Shows(Color{1, 1, 1}));
}

TEST_F(Drawing, ADrawingIsRasterisedForItsSizeAndAScreenshotReadsBack) {
    run.Write("halves.svg", kTwoHalves);
    const auto enlarged = Content::Load<Picture>("halves")->TextureAt(32);
    // 32 times the drawing's own 8 units. The halves meet at row 128, and rows 126 and 129 are
    // already pure colours; stretching an 8-pixel picture would blur them.
    EXPECT_EQ(enlarged->Size(), glm::ivec2(256));
    EXPECT_THAT(enlarged->PixelAt({100, 126}), Shows(kRed));
    EXPECT_THAT(enlarged->PixelAt({100, 129}), Shows(kBlue));

    // Written into a content folder, so that the screenshot can be loaded back by name like any
    // other picture.
    run.Play("screenshot " + (run.CurrentSettings().run.contentRoots.front() / "shot.png").string());
    EXPECT_EQ(Content::Load<Picture>("shot")->Size(), Vec2(320, 180));
    EXPECT_ANY_THROW(run.Play("screenshot /no/such/folder/shot.png"));
}

TEST_F(Drawing, AMissingOrDamagedPictureCostsOneLine) {
    run.Write("cut.png", "\x89PNG\r\n");
    run.Write("empty.svg", "");
    run.Write("words.svg", "no drawing");
    for (const char* name : {"cut", "empty", "words", "absent"}) {
        Enter(fmt::format(R"({{"Mesh": {{"shape": "Box", "material": {{"emission": 1, "picture": "{}"}}}}}})", name));
        EXPECT_THAT(Seen({0, 0, 0}), Shows(Color()));
        // One line per picture, not one per frame or attempt, and it names the culprit. The box is
        // still drawn, in plain white.
        EXPECT_THAT(run.TakeLog(LogLevel::Error), testing::ElementsAre(HasSubstr(name)));
    }
}

TEST_F(Drawing, DetailFallsWithDistance) {
    Enter(
        R"({"name": "Group", "LodGroup": {"levels": [{"transitionHeight": 0.07, "meshes": ["#Fine"]}, {"transitionHeight": 0.04, "meshes": ["#Coarse"]}]},
              "children": [)" +
        Lamp("Fine", "0", "#ff0000") + "," + Lamp("Coarse", "0", "#00ff00") + "]}");
    // Height on screen falls with distance: from 10 metres to 15 and 25 it drops to 2/3 and 2/5.
    // Any height from 0.07 to just under 0.1 at the start thus gives fine, coarse and nothing. The
    // last entry checks that the detail returns.
    for (const auto& [z, color] : {std::pair(0, kRed), {5, kGreen}, {15, kBlack}, {0, kRed}}) {
        Scene::FindNamed("Group")->SetPosition({0, 0, z});
        EXPECT_THAT(Seen({0, 0, z}), Shows(color)) << z;
    }
}

TEST_F(Drawing, ParticlesOutliveTheirSystemsStopAndABurstEnds) {
    Enter(R"({"name": "Stream", "ParticleSystem": {"rate": 50, "size": 2, "look": "Disc", "colors": ["#00ff00"]}},
             {"name": "Burst", "position": [5, 0, 0], "ParticleSystem": {"burst": 5}})");
    const auto stream = Scene::FindNamed("Stream")->Require<ParticleSystem>();
    const auto burst = Scene::FindNamed("Burst")->Require<ParticleSystem>();
    EXPECT_TRUE(burst->IsPlaying());
    run.Wait(2);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(stream->IsPlaying());
    stream->Stop();
    run.Wait(0.3);
    // Stopping ends the emission at once, but the particles already out live on: they are still
    // seen here and gone a second later.
    EXPECT_FALSE(stream->IsPlaying());
    EXPECT_THAT(Seen({0, 0, 0}), Shows(kGreen));
    run.Wait(1);
    EXPECT_THAT(Seen({0, 0, 0}), Shows(kBlack));
}

TEST_F(Drawing, AnImmediateWindowIsDrawnClickedAndDragged) {
    GuiRect rect{0, 0, 200, 150};
    bool on = false;
    ImmediateGui::onGui.Add([&](ImmediateGui* gui) {
        // The window writes its new place into rect and the toggle its state into on, so both must
        // outlive the callback, which runs again for each frame.
        gui->Window(1, rect, "Title", 40, [&] { gui->Toggle(on, "Switch", {.size = {-1, 80}}); });
    });
    const auto finger = [&](FingerPhase phase, Vec2 point) {
        Service<Devices>().Report(report::FingerChanged{kMouseFinger, phase, point});
        run.RunFrames(2);
    };
    // Lets the window appear before the first finger lands.
    run.RunFrames(2);
    // Fingers count up from the bottom and the window down from the top: on 180 rows a finger at
    // 90 is at 90 from the top, below the 40 of the title and on the switch. Pressing and letting
    // go there flips it.
    finger(FingerPhase::Began, {100, 90});
    finger(FingerPhase::Ended, {100, 90});
    EXPECT_TRUE(on);
    // A finger at 160 is 20 from the top, in the title bar. Moving it by 100 to the right and from
    // 160 to 150 takes the window to (100, 10).
    finger(FingerPhase::Began, {100, 160});
    finger(FingerPhase::Held, {200, 150});
    finger(FingerPhase::Ended, {200, 150});
    EXPECT_EQ(rect, (GuiRect{100, 10, 200, 150}));
    EXPECT_TRUE(Service<ImmediateGui>().Covers({280, 60}));
    // This point was inside the window before the drag.
    EXPECT_FALSE(Service<ImmediateGui>().Covers({50, 60}));
    EXPECT_GT(Pixel({280, 60}).b, 0.5f);
}

}  // namespace

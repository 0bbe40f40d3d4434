/*
 * Holds the GLSL text for drawing lit surfaces, shadow depth, sky, particles, full-screen filters
 * and the interface. None of the strings has a version line, so that and any pattern defines must
 * be put in front before compiling. The surface, sky and particle shaders also use the uniforms
 * and functions of the frame block, which therefore has to precede them; the shadow, full-screen
 * and overlay ones stand without it. Surface, particle and overlay colours leave with their alpha
 * already multiplied in, as the renderer's blend function of one and one minus source alpha needs.
 */
#include "engine/render/shaders.h"

namespace engine::shaders {

// Under std140 this block is two matrices and ten vec4s, 288 bytes, and whatever fills it must
// keep the same order. The w components carry separate values: eye.w moves the waves and clouds,
// towardsSun.w pushes shadow lookups out along the normal, sunColor.w is the saturation (0 gives
// grey, 1 leaves colours alone), skyLight.w is the share of windows that are lit, and
// groundLight.w is the spread of the shadow samples. HorizonColor takes the cosine to the sun to
// the fourth power, so the glow is 0.22 of the sun's colour straight towards it and about 0.014 at
// 60 degrees.
const std::string_view kFrame = R"(
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 shadowMatrix;
    vec4 eye, towardsSun, sunColor, skyLight, groundLight, zenith, horizon, haze, cloudLight, cloudShade;
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

vec3 Graded(vec3 color) { return mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, sunColor.w); }

// Haze and the foot of the sky share this, so that distant things melt into the sky behind them.
vec3 HorizonColor(vec3 direction) {
    float glow = max(dot(direction, towardsSun.xyz), 0.0);
    glow *= glow;
    return horizon.rgb + sunColor.rgb * (glow * glow * 0.22);
}
)";

// Fits a whole number of pattern cells to each face, so that none is cut off at an edge: a face
// 4.4 m wide with 1 m cells gets round(4.4) = 4 cells, passed on as 4 / 4.4 = 0.91 cells a metre.
// At least one cell is kept on a small face, and the floor of 1e-4 avoids dividing by a face size
// of zero. The flat outputs are not interpolated: one corner decides them for the whole triangle,
// so corners that differ in colour or face size do not blend.
const std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 face;
layout(location = 3) in vec4 color;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 tint;
uniform vec4 patternShape;
out vec3 fromEye, worldNormal;
out vec2 onFace;
flat out vec4 paint, faceLayout;

void main() {
    vec3 world = (model * vec4(position, 1.0)).xyz;
    worldNormal = normalize(normalMatrix * normal);
    fromEye = world - eye.xyz;
    paint = color * tint;
    onFace = face.xy;
    vec2 size = max(face.zw * 2.0, 1e-4);
    faceLayout = vec4(size * 0.5, max(round(size / patternShape.xy), 1.0) / size);
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// At most one pattern define takes effect, the first that matches in the chain. Cells count from
// the face's corner, and `detail` falls from 1 to 0 as a pixel grows from a sixth of a cell to
// half of one, which stops distant patterns from flickering. Sunlight fades to fully lit between
// 0.45 and 0.5 from the shadow map's centre, hiding the map's border. When finish.z is 1 the alpha
// written is 0, so blending adds the colour, and the haze colour is dropped too: otherwise each
// glowing surface would add haze again to what is behind it.
const std::string_view kSurfaceFragment = R"(
// The shadow map's coordinates are worked out here rather than passed on: a software renderer sets up each triangle
// on one thread, at a cost that grows with what it passes, and shades pixels on all of them.
in vec3 fromEye, worldNormal;
in vec2 onFace;
flat in vec4 paint, faceLayout;  // half the face's size; pattern cells a metre
uniform vec4 accent;
uniform vec4 patternShape;  // cell size; share of the cell that is filled
uniform vec4 finish;        // gloss; emission; 1 when added to what is behind
uniform sampler2DShadow shadowMap;
uniform sampler2D picture, lightMap;
out vec4 result;

float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

// How much of a pixel, `blur` cells wide, a band in the middle of each cell covers. It evens out with distance.
vec2 Bands(vec2 cell, vec2 fill, vec2 blur) {
    vec2 gap = 0.5 - 0.5 * fill;
    vec2 fromJoint = 0.5 - abs(fract(cell) - 0.5);
    vec2 joint = clamp((gap - fromJoint) / blur + 0.5, vec2(0.0), min(2.0 * gap / blur, 1.0));
    return mix(1.0 - joint, fill, clamp(blur * 2.0 - 0.5, 0.0, 1.0));
}

float Boxes(vec2 cell, vec2 fill, vec2 blur) {
    vec2 bands = Bands(cell, fill, blur);
    return bands.x * bands.y;
}

float Stripe(float cell, float fill) { return Bands(vec2(cell), vec2(fill), vec2(fwidth(cell) + 1e-5)).x; }

float Sunlight(vec3 shadowPoint) {
    vec3 arm = vec3(0.75, 0.3, 0.0) * groundLight.w;
    vec3 across = vec3(-arm.y, arm.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, shadowPoint + arm) + texture(shadowMap, shadowPoint - arm) +
                        texture(shadowMap, shadowPoint + across) + texture(shadowMap, shadowPoint - across));
    vec2 fromCentre = abs(shadowPoint.xy - 0.5);
    return max(lit, Saturate(max(fromCentre.x, fromCentre.y) * 20.0 - 9.0));
}

void main() {
    vec3 normal = normalize(worldNormal);
    float range = length(fromEye);
    vec3 view = fromEye / range;
    vec3 albedo = paint.rgb;
    float alpha = paint.a;
    float gloss = finish.x;
    vec3 glow = vec3(0.0);
    float glowing = finish.y;

    vec2 pixel = fwidth(onFace) + 1e-5;
    vec2 toEdge = faceLayout.xy - abs(onFace);
    vec2 cell = (onFace + faceLayout.xy) * faceLayout.zw;
    vec2 blur = pixel * faceLayout.zw;
    vec2 fill = patternShape.zw;
    float detail = Saturate(1.5 - 3.0 * max(blur.x, blur.y));
    float upright = step(abs(normal.y), 0.5);

#if defined(TILES) || defined(BRICKS)
#ifdef BRICKS
    cell.x += 0.5 * floor(cell.y);
#endif
    albedo *= 1.0 + (Hash(floor(cell) + faceLayout.xy) - 0.5) * 0.07 * detail;
    albedo = mix(albedo, accent.rgb, (1.0 - Boxes(cell, fill, blur)) * accent.a);
#elif defined(WINDOWS)
    float chance = Hash(floor(cell) + faceLayout.xy * 7.0 + floor(normal.xz * 3.0 + 0.5));
    vec2 inCell = fract(cell) - 0.5;
    vec2 frameWidth = 0.16 * faceLayout.zw;
    float frame = Boxes(cell + vec2(0.0, 0.2 * frameWidth.y), min(fill + frameWidth * vec2(1.0, 1.5), 1.0), blur) * upright;
    float mullion = Bands(cell + 0.5, 1.0 - 0.4 * frameWidth, blur).x;
    float glass = Boxes(cell, fill, blur) * mullion * upright;
    float height = inCell.y / fill.y + 0.5;
    vec3 pane = mix(accent.rgb, horizon.rgb, 0.12 + (0.3 * chance - 0.18 * height) * detail);
    pane += 0.09 * detail * Stripe((onFace.x + onFace.y * 0.8) * 0.13 + view.x + view.z, 0.3);
    pane *= 1.0 - 0.3 * detail * Saturate((height - 0.84) * 25.0);
    albedo *= 1.0 - 0.07 * upright * (1.0 - Bands(cell, vec2(0.93), blur).y);
    albedo = mix(mix(albedo, albedo * 0.45 + 0.53, frame), pane, glass);
    float lamp = glass * mix(skyLight.w, step(fract(chance * 17.0), skyLight.w), detail);
    albedo *= 1.0 - lamp;
    glow = vec3(1.0, 0.82, 0.5) * lamp * (0.85 + 0.15 * chance);
    gloss *= glass;
#elif defined(RIBS)
    albedo = mix(albedo, accent.rgb, (1.0 - Boxes(cell, fill, blur)) * accent.a * step(0.1, min(toEdge.x, toEdge.y)));
#elif defined(STRIPES)
    albedo = mix(albedo, accent.rgb, Stripe((onFace.x + onFace.y) / patternShape.x, fill.x) * accent.a);
#elif defined(CHEVRONS)
    float ribbon = Saturate((patternShape.y * 0.5 - abs(onFace.y)) / pixel.y + 0.5) * step(patternShape.y * 0.5, faceLayout.x);
    albedo = mix(albedo, accent.rgb, Stripe((onFace.x + abs(onFace.y) * 0.7) / patternShape.x, fill.x) * ribbon * accent.a);
#elif defined(HOLDS)
    float chance = Hash(floor(cell));
    vec2 fromHold = (fract(cell) - 0.5 - (fract(chance * vec2(7.0, 31.0)) - 0.5) * 0.4) / (fill * (0.35 + 0.2 * chance));
    float edge = 4.0 * max(blur.x, blur.y) / fill.y;
    albedo *= 1.0 - 0.25 * detail * Saturate((1.0 - length(fromHold + vec2(0.0, 0.45))) / edge);
    albedo = mix(albedo, accent.rgb * (0.93 + 0.1 * fromHold.y), detail * Saturate((1.0 - length(fromHold)) / edge));
#elif defined(WATER)
    vec2 wave = onFace / patternShape.xy;
    wave += 0.45 * sin(wave.yx * vec2(1.3, 0.7) + eye.w * 0.6);
    float swell = sin(wave.x * 2.1 + eye.w * 0.5) * sin(wave.y * 3.3 - eye.w * 0.8);
    swell *= 0.8 + 0.2 * sin(wave.x * 0.83 + 2.0 * sin(wave.y * 0.57));
    albedo = mix(albedo * (1.0 + 0.06 * swell * detail), accent.rgb, Saturate(swell * 6.0 - 4.4) * detail * accent.a);
#elif defined(STREETS)
    vec2 block = Bands(cell, fill, blur);
    vec2 line = (1.0 - Bands(cell, vec2(0.992), blur)) * block.yx * Bands(cell * 10.0, vec2(0.5), blur * 10.0).yx;
    vec3 plot = mix(albedo, vec3(0.45, 0.66, 0.42), step(0.62, Hash(floor(cell))) * Boxes(cell, fill - 0.1, blur) * detail);
    albedo = mix(mix(accent.rgb, vec3(0.95), max(line.x, line.y)), plot, block.x * block.y);
#elif defined(BEAM)
    float rise = Saturate(0.5 - 0.5 * onFace.y / faceLayout.y);
    alpha *= rise * rise * upright;
#elif defined(BLUR)
    vec2 inside = smoothstep(vec2(0.0), min(patternShape.xy, faceLayout.xy), toEdge);
    alpha *= inside.x * inside.y;
#elif defined(TRIM)
    vec2 within = clamp((toEdge - patternShape.xy) / pixel + 0.5, 0.0, 1.0);
    albedo = mix(albedo, accent.rgb, (1.0 - within.x * within.y) * accent.a);
#endif

#if !defined(PLAIN) && !defined(WATER) && !defined(STREETS) && !defined(BEAM) && !defined(BLUR)
    // A bright bevel and a darker foot stand in for the geometry and the occlusion that would show a box's form.
    vec2 bevel = clamp((0.025 - toEdge) / pixel + 0.5, vec2(0.0), min(0.05 / pixel, 1.0));
    albedo = mix(albedo, vec3(1.0), 0.22 * max(bevel.x, bevel.y));
    float foot = 1.0 - Saturate((onFace.y + faceLayout.y) / min(faceLayout.y * 2.0, 1.2));
    albedo *= 1.0 - 0.16 * upright * foot * foot;
#endif

    vec2 uv = vec2(0.5, -0.5) * onFace / faceLayout.xy + 0.5;
#ifdef PICTURE
    vec4 texel = texture(picture, uv);
    albedo *= texel.rgb / max(texel.a, 1e-3);
    alpha *= texel.a;
#endif

    float facing = dot(normal, towardsSun.xyz);
    // Faces turned from the sun sample the shadow map too, and the factor in front makes their sunlight 0: a branch
    // around the samples would spare nothing, as a software renderer works out both sides of it for every pixel.
    vec3 shadowPoint = (shadowMatrix * vec4(eye.xyz + fromEye + normal * towardsSun.w, 1.0)).xyz;
    float sun = Saturate(facing * 6.0) * (0.45 + 0.55 * facing) * Sunlight(shadowPoint);
    // The sky is brighter on the sun's side, which tells apart two walls that are both in shade.
    vec3 light = mix(groundLight.rgb, skyLight.rgb, 0.5 + 0.5 * normal.y) * (1.0 + 0.1 * facing) + sunColor.rgb * sun;
#ifdef LIGHT_MAP
    light *= texture(lightMap, uv).rgb;
#endif
    vec3 color = albedo * mix(light, vec3(1.0), glowing) + glow;

    float shine = max(dot(reflect(view, normal), towardsSun.xyz), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    float rim = 1.0 - abs(dot(view, normal));
    color += gloss * (sunColor.rgb * (shine * shine * sun) + horizon.rgb * (0.4 * rim * rim * rim));

    float depth = range * haze.x;
    float clarity = 1.0 / (1.0 + depth * (0.5 + depth * (1.0 + depth * depth)));
    clarity *= 1.0 - haze.w * Saturate((haze.y - fromEye.y - eye.y) * haze.z) * Saturate(range * haze.z);
    color = Graded(mix(HorizonColor(view) * (1.0 - finish.z), color, clarity));
    result = vec4(color * alpha, alpha * (1.0 - finish.z));
}
)";

// Applies no view or projection of its own, so `model` must already lead from the mesh to the
// light's clip space, unlike the `model` of the surface shader, which stops at the world. Position
// has the same location as there, so the same vertex layout serves both.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 model;

void main() { gl_Position = model * vec4(position, 1.0); }
)";

// Writes no colour: the depth that rasterising leaves behind is the whole result.
const std::string_view kShadowFragment = R"(
void main() {}
)";

// Makes one triangle from the vertex number alone, with corners (-1, -1), (3, -1) and (-1, 3),
// which covers the screen without a vertex buffer. Its depth is exactly that of the far plane, so
// it passes against a cleared depth buffer only because the depth test is GL_LEQUAL. The direction
// is not divided by w, so the matrix must give one that may be interpolated straight across the
// screen; its length is put right for each pixel.
const std::string_view kSkyVertex = R"(
uniform mat4 clipToDirection;
out vec3 direction;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    direction = (clipToDirection * gl_Position).xyz;
}
)";

// The zenith colour is reached where view.y is 1 / 1.4 = 0.71, about 46 degrees up. The sun's disc
// is solid up to 0.0335 from its centre and gone at 0.036, a soft edge without a texture. Clouds
// are read at level 0 because `fract` jumps at the seam, where automatic derivatives would pick a
// far too small mip level. The cloud's red is part of its alpha, so alpha minus red is the share
// in shade, and red should not exceed alpha.
const std::string_view kSkyFragment = R"(
in vec3 direction;
uniform sampler2D picture;
out vec4 result;

void main() {
    vec3 view = normalize(direction);
    float below = 1.0 - Saturate(view.y * 1.4);
    vec3 color = mix(zenith.rgb, HorizonColor(view), below * below * below);

    float fromSun = length(view - towardsSun.xyz);
    color += sunColor.rgb * (0.012 / (0.012 + fromSun * fromSun)) * Saturate(view.y * 12.0);
    color = mix(color, vec3(1.0, 0.99, 0.93), Saturate((0.036 - fromSun) * 400.0));

    // The picture spans half the horizon and 35 degrees of height. Its red is the share of sunlight on a cloud.
    vec2 uv = vec2(fract(atan(view.x, view.z) * 0.31831 + eye.w * 0.0005), 1.0 - view.y * 1.74);
    vec4 cloud = textureLod(picture, uv, 0.0) * Saturate(view.y * 9.0);
    color = color * (1.0 - cloud.a * cloudLight.a) + (cloudShade.rgb * (cloud.a - cloud.r) + cloudLight.rgb * cloud.r) * cloudLight.a;

    // A little noise hides the steps of an eight-bit gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    result = vec4(Graded(color) + noise / 255.0, 1.0);
}
)";

// Positions are already in the world, with the corners of each particle spread out beforehand, so
// there is no model matrix. Grading a premultiplied colour is sound because Graded is linear:
// scaling by alpha before or after it gives the same result.
const std::string_view kParticleVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 corner;  // xy: from -1 to 1; z: softness; w: 1 for a square
layout(location = 2) in vec4 color;   // premultiplied
out vec4 spot, paint;

void main() {
    spot = corner;
    paint = vec4(Graded(color.rgb), color.a);
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Fades from the rim of the circle inwards: a softness of 0.25 gives full strength within a radius
// of 0.75 and nothing from 1 outwards. Softness must be above 0, as smoothstep is undefined when
// its edges are equal. A w of 1 overrides the circle and fills the square. Colour and alpha are
// scaled together, which keeps the result premultiplied.
const std::string_view kParticleFragment = R"(
in vec4 spot, paint;
out vec4 result;

void main() { result = paint * max(smoothstep(0.0, spot.z, 1.0 - length(spot.xy)), spot.w); }
)";

// The same covering triangle as the sky's, but at a depth of 0 in clip space, so a pass that
// should cover everything must not be depth tested against the scene with it, unless its fragment
// shader writes a depth of its own.
const std::string_view kWholeScreenVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); }
)";

// `pixel.xy` is one over the picture's size, and the half-pixel offsets land between pixels, so
// linear filtering makes each corner a mean of four. `along` is the brightness gradient turned by
// a right angle. With the lower corners at 1 and the upper at 0 it is (2, 0), scaled by 0.3 /
// (0.32 + 0.03) to about 1.7 pixels each way; a lone bright corner gives only 0.25 on each axis.
// The 0.03 prevents a division by zero and keeps faint contrast from being blurred: an even area
// is returned unchanged.
const std::string_view kEdgeFilterFragment = R"(
uniform sampler2D picture;
uniform vec4 pixel;
out vec4 result;

vec3 At(vec2 offset) { return textureLod(picture, (gl_FragCoord.xy + offset) * pixel.xy, 0.0).rgb; }

// The brightness at the pixel's corners gives the direction of an edge through it, and two samples are taken along that.
void main() {
    vec4 corners = vec3(0.3, 0.59, 0.11) * mat4x3(At(vec2(-0.5)), At(vec2(0.5, -0.5)), At(vec2(-0.5, 0.5)), At(vec2(0.5)));
    vec2 along = vec2(dot(corners, vec4(1.0, 1.0, -1.0, -1.0)), dot(corners, vec4(-1.0, 1.0, -1.0, 1.0)));
    vec2 strength = abs(along);
    along *= 0.3 / (min(strength.x, strength.y) + 0.16 * max(strength.x, strength.y) + 0.03);
    result = vec4(0.5 * (At(along) + At(-along)), 1.0);
}
)";

// Copies pixel for pixel, without filtering, since a mean of two depths would belong to neither
// surface. Source and target must therefore line up from the same corner. OpenGL stores the depth
// only while the depth test is enabled and depth writes are on.
const std::string_view kDepthCopyFragment = R"(
uniform sampler2D picture;

void main() { gl_FragDepth = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).r; }
)";

// Takes positions in pixels: on a screen 1280 wide, x = 320 becomes 320 / 1280 * 2 - 1 = -0.5, and
// y = 0 is the bottom edge of the framebuffer. Unlike particles, vertices bring plain colours;
// multiplying by alpha here, before interpolation, lets a gradient fade to transparent without a
// tint from the transparent end.
const std::string_view kOverlayVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 screen;
out vec2 onTexture;
out vec4 paint;

void main() {
    onTexture = uv;
    paint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position / screen.xy * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texel is multiplied in whole, so pictures must have premultiplied alpha, just as the surface
// shader expects when it divides by it. Without PICTURE the texture is not read at all.
const std::string_view kOverlayFragment = R"(
in vec2 onTexture;
in vec4 paint;
uniform sampler2D picture;
out vec4 result;

void main() {
#ifdef PICTURE
    result = paint * texture(picture, onTexture);
#else
    result = paint;
#endif
}
)";

}  // namespace engine::shaders

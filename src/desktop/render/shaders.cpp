/*
 * Keeps the GLSL sources as pieces and joins them into programs on demand. Use looks up a program
 * by shader and options, and has Compile build it the first time. Options become defines at the
 * head of both stages, so an output that one stage declares under an option has its input in the
 * other. Pieces are joined in order, since later ones use functions and uniforms that earlier ones
 * declare. The paint programs place the ground by the same mapping with which the ground program
 * looks up its painting.
 */
#include "desktop/render/shaders.h"

#include <string>

namespace holdout {
namespace {

// Colours are squared on their way into the lighting and rooted on their way out.

constexpr std::string_view kLighting = R"(
uniform mat4 viewProjection, shadowProjection;
uniform vec3 eye, toSun, sunLight, skyLight, groundLight;
uniform vec2 fogRange;
#ifdef SHADOWS
out vec3 shadowPoint;
#endif
#ifdef LAMPS
uniform int lampCount;
uniform vec4 lamps[3 * MOST_LAMPS];  // position and range; light; direction and the cosine of the cone
out vec3 lampLight;

// Sets lampLight, and returns how squarely a face with this normal meets it.
float lightLamps(vec3 world, vec3 normal) {
    lampLight = vec3(0);
    vec2 facing = vec2(.0001);
    for (int i = 0; i < 3 * lampCount; i += 3) {
        vec3 toLamp = lamps[i].xyz - world;
        float away = length(toLamp) + .001;
        float cone = clamp((-dot(toLamp, lamps[i + 2].xyz) / away - lamps[i + 2].w) * 8., 0., 1.);
        float reach = max(0., 1. - away / lamps[i].w);
        reach *= reach * cone;
        lampLight += lamps[i + 1].rgb * reach;
        facing += reach * vec2(max(.2, dot(normal, toLamp) / away * .5 + .6), 1);
    }
    return facing.x / facing.y;
}
#endif
float fogAt(vec3 world) { return smoothstep(fogRange.x, fogRange.y, distance(world, eye)); }
)";

// sunShare averages four lookups on a small turned cross, which softens shadow edges. finish
// applies the vignette after the fog, so fog darkens too. The squared distance from the middle is
// 0 there and 2 in a corner, where the effect is full: at strength 1 a corner keeps .5 of its red,
// .6 of its green and .8 of its blue.
constexpr std::string_view kFinishing = R"(
uniform vec3 fogColor;
uniform vec3 vignette;  // two over the screen's size, and the strength
out vec4 pixel;
#ifdef SHADOWS
uniform sampler2DShadow shadowMap;
in vec3 shadowPoint;
float sunShare() {
    const vec3 a = vec3(.0005, .00017, 0), b = vec3(-.00017, .0005, 0);
    return .25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                  texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
}
#endif
#ifdef LAMPS
in vec3 lampLight;
#endif
vec3 finish(vec3 color, float fog) {
    vec2 fromMiddle = gl_FragCoord.xy * vignette.xy - 1.;
    float edge = vignette.z * smoothstep(.25, 2., dot(fromMiddle, fromMiddle));
    return mix(color, fogColor, fog) * (1. - edge * vec3(.5, .4, .2));
}
)";

// The rows form a 3 by 4 matrix. A last coordinate of 1 moves a point and 0 only turns or scales a
// direction: rowX (1, 0, 0, 5) takes x = 2 to 7 or leaves it at 2.
constexpr std::string_view kInstance = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 emission;
layout(location = 8) in vec4 surface;  // cover, glow, additive
vec3 place(vec4 local) { return vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local)); }
)";

// Flat outputs give each triangle one colour from a single vertex, while lamp light still blends
// across it. A glow of 1 leaves no albedo, so neither sun nor lamps change that paint. Things
// darken by up to 17% towards the floor, over 3 units: halfway up the factor is .915. The shadow
// point is nudged towards the sun so that a face does not shade itself. lightLamps must scale
// albedo last, after the sky and sun terms have used it; with no lamp in reach it returns .0001 /
// .0001, or 1.
constexpr std::string_view kModelVertex = R"(
uniform float floorHeight;
flat out vec3 shaded, sunlit, albedo;
out vec2 depthShadeAndFog;
#ifdef BLENDED
out vec2 opacity;
#endif
void main() {
    vec3 world = place(vec4(position, 1));
    vec3 normal = normalize(place(vec4(normalAndGlow.xyz, 0)));
    gl_Position = viewProjection * vec4(world, 1);

    float glow = max(normalAndGlow.w, surface.y);
    vec3 paint = mix(color.rgb, vec3(1), surface.x) * tint.rgb;
    paint *= paint;
    albedo = paint * (1. - glow);
    float facing = max(dot(normal, normalize(eye - world)), 0.);
    float rim = 1. - facing;
    vec3 ambient = mix(groundLight, skyLight, normal.y * .5 + .5) + skyLight * .3 * rim * rim * rim + skyLight.g * .37 * facing;
    shaded = albedo * ambient + paint * glow + emission.rgb;
    sunlit = albedo * sunLight * max(dot(normal, toSun), 0.);
    float low = 1. - clamp((world.y - floorHeight) / 3., 0., 1.);
    depthShadeAndFog = vec2(1. - .17 * low * (1. - glow), fogAt(world) * (1. - .6 * glow));
#ifdef SHADOWS
    shadowPoint = (shadowProjection * vec4(world + toSun * .3, 1)).xyz * .5 + .5;
#endif
#ifdef LAMPS
    albedo *= lightLamps(world, normal);
#endif
#ifdef BLENDED
    opacity = color.a * tint.a * vec2(1, 1. - surface.z);
#endif
}
)";

// Light is summed in squared values and rooted once: paint .5 enters as .25 and under a light of 1
// comes out as .5 again. When blended, colour is already multiplied by opacity, and a fully
// additive surface gets alpha 0.
constexpr std::string_view kModelFragment = R"(
flat in vec3 shaded, sunlit, albedo;
in vec2 depthShadeAndFog;
#ifdef BLENDED
in vec2 opacity;
#endif
void main() {
#ifdef SHADOWS
    vec3 light = shaded + sunlit * sunShare();
#else
    vec3 light = shaded + sunlit;
#endif
#ifdef LAMPS
    light += albedo * lampLight;
#endif
    pixel = vec4(finish(sqrt(light) * depthShadeAndFog.x, depthShadeAndFog.y), 1);
#ifdef BLENDED
    pixel *= opacity.xxxy;
#endif
}
)";

// Declares viewProjection itself because this program leaves out kLighting, which declares it for
// others.
constexpr std::string_view kDepthVertex = R"(
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(place(vec4(position, 1)), 1); }
)";

constexpr std::string_view kDepthFragment = "out vec4 pixel; void main() { pixel = vec4(0); }";

// The value lightLamps returns is dropped, as the ground needs just the lampLight it sets. A
// ground 100 wide and centred on the origin maps x from -50 to 50 onto 0 to 1 in the painting.
constexpr std::string_view kGroundVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 tile;  // x, z, size
uniform float groundSize;
out vec3 uvAndFog;
void main() {
    vec2 at = tile.xy + corner * tile.z;
    vec3 world = vec3(at.x, 0, at.y);
    gl_Position = viewProjection * vec4(world, 1);
    uvAndFog = vec3(at / groundSize + .5, fogAt(world));
#ifdef SHADOWS
    shadowPoint = (shadowProjection * vec4(world + toSun * .1, 1)).xyz * .5 + .5;
#endif
#ifdef LAMPS
    lightLamps(world, vec3(0, 1, 0));
#endif
}
)";

// The shadow map replaces the painted sun share. Multiplying by the rooted light equals squaring
// the paint first: .5 under a light of .64 gives .4 either way.
constexpr std::string_view kGroundFragment = R"(
uniform sampler2D painting;  // colour, and the share of the sun that the scenery lets through
uniform vec3 toSun, sunLight, skyLight;
in vec3 uvAndFog;
void main() {
    vec4 paint = texture(painting, uvAndFog.xy);
#ifdef SHADOWS
    paint.a = sunShare();
#endif
    vec3 light = skyLight + sunLight * max(toSun.y, 0.) * paint.a;
#ifdef LAMPS
    light += lampLight;
#endif
    pixel = vec4(finish(paint.rgb * sqrt(light), uvAndFog.z), 1);
}
)";

// Vertices 0 to 3 become (0,0), (1,0), (0,1) and (1,1), the order a triangle strip needs.
constexpr std::string_view kQuad = "vec2 quadCorner() { return vec2(gl_VertexID & 1, gl_VertexID >> 1); }\n";

// The depth of a point one radius nearer the camera replaces the disc's own; multiplying by w
// cancels the later division. The lower bounds on w and depth keep a glow from vanishing when that
// point passes the near plane or the camera.
constexpr std::string_view kGlowVertex = R"(
layout(location = 0) in vec4 disc;  // middle and radius
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 right, up, forward;  // no forward for a disc that lies on the ground
out vec2 offset;
flat out vec4 light;
void main() {
    offset = quadCorner() * 2. - 1.;
    light = color;
    gl_Position = viewProjection * vec4(disc.xyz + (right * offset.x + up * offset.y) * disc.w, 1);
    if (forward == vec3(0)) return;
    // It is hidden by what stands in front of the whole ball of light, not by the thing that shines.
    vec4 front = viewProjection * vec4(disc.xyz - forward * disc.w, 1);
    gl_Position.z = max(front.z / max(front.w, .01), -1.) * gl_Position.w;
}
)";

// Halfway out the strength is .75 squared, about .56. It reaches 0 at the circle, so the square's
// corners stay empty.
constexpr std::string_view kGlowFragment = R"(
in vec2 offset;
flat in vec4 light;
out vec4 pixel;
void main() {
    float strength = max(0., 1. - dot(offset, offset));
    pixel = light * strength * strength;
}
)";

// Equal z and w put the sky at the very back of the depth range.
constexpr std::string_view kSkyVertex = R"(
out vec2 screen;
void main() {
    screen = quadCorner();
    gl_Position = vec4(screen * 2. - 1., 1, 1);
}
)";

constexpr std::string_view kHash =
    "float hash(vec2 p) { vec3 q = fract(p.xyx * .1031); q += dot(q, q.yzx + 33.33); return fract((q.x + q.y) * q.z); "
    "}\n";

// The horizon lies at .58 of the height. Each grid cell holds at most one star, and a luck below
// .5 gives none. Stars keep .1 away from the cell's edge and are .04 in radius, so none is cut
// off.
constexpr std::string_view kSkyFragment = R"(
uniform vec3 top, horizon, bottom;
uniform vec4 afterglow;
uniform float aspect, stars;
in vec2 screen;
out vec4 pixel;
void main() {
    float height = screen.y - .58;
    vec3 color = mix(horizon, height > 0. ? top : bottom, min(1., abs(height) / .42));
    vec2 fromSun = vec2(screen.x - .5, height + .03) * vec2(2.1, 2.9);
    float glow = max(0., 1. - dot(fromSun, fromSun));
    color = mix(color, afterglow.rgb, afterglow.a * glow * glow);
    vec2 grid = screen * vec2(aspect, 1) * 18., cell = floor(grid);
    float luck = hash(cell), away = distance(grid - cell, .1 + .8 * vec2(fract(luck * 17.), fract(luck * 61.)));
    color += stars * max(0., luck * 2. - 1.) * clamp(1.6 - away * 40., 0., 1.) * clamp(height * 6. - .4, 0., 1.);
    pixel = vec4(color, 1);
}
)";

constexpr std::string_view kPaintVertex = R"(
layout(location = 0) in vec4 tile;  // x, z, size
uniform float groundSize;
out vec2 at;
void main() {
    at = tile.xy + quadCorner() * tile.z;
    gl_Position = vec4(at / groundSize * 2., 0, 1);
}
)";

// Gradient noise around zero, and exactly zero at the grid's corners. The matrix turns the grid so
// that its lines do not run along the ground's axes.
constexpr std::string_view kPainting = R"(
uniform float groundSize;
uniform vec3 dark, middle, light;
in vec2 at;
out vec4 pixel;
float slope(vec2 cell, vec2 to) {
    float luck = hash(cell);
    return dot(vec2(luck, fract(luck * 37.)) * 2. - 1., to);
}
float noise(vec2 p) {
    p = mat2(1.1, .7, -.7, 1.1) * p;
    vec2 cell = floor(p), f = p - cell, w = f * f * (3. - 2. * f);
    const vec2 x = vec2(1, 0), y = vec2(0, 1);
    return 2.2 * mix(mix(slope(cell, f), slope(cell + x, f - x), w.x), mix(slope(cell + y, f - y), slope(cell + 1., f - 1.), w.x), w.y);
}
)";

// Narrow steps make patches with crisp edges: dark below -.33, middle from -.29 to .32, light
// above .36. On a ground 100 wide the outskirts' colour sets in 14 from the middle and is
// strongest from 38.
constexpr std::string_view kPaintBaseFragment = R"(
uniform vec3 outskirts;
void main() {
    float patches = noise(at * .04) + .3 * noise(at * .14) + .08 * noise(at * .5);
    vec3 color = mix(mix(dark, middle, smoothstep(-.33, -.29, patches)), light, smoothstep(.32, .36, patches));
    pixel = vec4(mix(color, outskirts, .65 * smoothstep(.14, .38, length(at) / groundSize)), 1);
}
)";

// Distances are negative inside the shape, so fill receives them negated, as a depth. Flagstones
// measure to the nearest joint in ground units, which keeps joints equally wide for every stone
// size; rows shift unless the stone is square. A pattern number that matches no test is filled as
// blotches. Colour is multiplied by cover but alpha may be the larger verge, and the floor of
// opacity removes that verge below full opacity.
constexpr std::string_view kPaintLayerFragment = R"(
uniform sampler2D distances;
uniform float rough, opacity;
uniform vec2 stone;
uniform int pattern;
const int BLOTCHES = 0, FLAGSTONES = 1, FURROWS = 2, WATER = 3;

vec3 flagstones() {
    vec2 grid = at / stone;
    grid.x += stone.x == stone.y ? 0. : (.5 + .25 * hash(floor(grid.yy))) * floor(grid.y);
    vec2 inside = (.5 - abs(fract(grid) - .5)) * stone;
    float joint = smoothstep(.1, .32, min(min(inside.x, inside.y), (inside.x + inside.y) * .5 - .18));
    vec3 face = mix(middle, light, 1.8 * hash(floor(grid)) - .4);
    float wear = .22 * smoothstep(.3, .36, noise(at * .07) + .25 * noise(at * .3));
    return mix(dark, face, (.3 + .7 * joint) * (1. - wear));
}

vec3 fill(float depth) {
    if (pattern == FLAGSTONES) return flagstones();
    if (pattern == FURROWS) return mix(dark, mix(middle, light, noise(at * .1) * .5 + .5), smoothstep(-.5, -.1, sin(at.y * 1.6)));
    if (pattern == WATER) {
        vec3 water = mix(middle, dark, .5 * smoothstep(4., 4.4, depth) + .5 * smoothstep(9., 9.5, depth + 2. * noise(at * .07)));
        float ripples = .3 * smoothstep(.55, .62, noise(at * vec2(.09, .5)));
        return mix(water, light, max(ripples, smoothstep(1.1, .8, depth)));
    }
    float blotch = smoothstep(.33, .4, noise(at * vec2(.08, .14) + 9.)) * smoothstep(2., 3., depth);
    return mix(mix(dark, middle, smoothstep(1.2, 1.5, depth)), light, blotch);
}

void main() {
    float outside = texture(distances, at / groundSize + .5).r + rough * (1.1 * noise(at * .13) + .35 * noise(at * .45));
    float cover = smoothstep(.12, -.12, outside) * opacity;
    float verge = .1 * smoothstep(.9, .5, outside) * min(rough, 1.) * floor(opacity);
    pixel = vec4(fill(-outside) * cover, max(cover, verge));
}
)";

std::string Defines(ShaderOptions options) {
    // The array size in GLSL comes from the same constant as the renderer's lamp budget, so the
    // two agree.
    std::string text = "#define MOST_LAMPS " + std::to_string(Shaders::kMostLamps) + "\n";
    if (options.shadows) text += "#define SHADOWS\n";
    if (options.lamps) text += "#define LAMPS\n";
    if (options.blended) text += "#define BLENDED\n";
    return text;
}

std::unique_ptr<GlProgram> Compile(Shader shader, ShaderOptions options) {
    using Pieces = std::initializer_list<std::string_view>;
    const auto join = [options](Pieces pieces) {
        std::string text = Defines(options);
        for (const std::string_view piece : pieces) text += piece;
        return text;
    };
    const auto link = [&](Pieces vertex, Pieces fragment) {
        return std::make_unique<GlProgram>(join(vertex), join(fragment));
    };
    switch (shader) {
        case Shader::Model:
            return link({kLighting, kInstance, kModelVertex}, {kFinishing, kModelFragment});
        case Shader::Depth:
            return link({kInstance, kDepthVertex}, {kDepthFragment});
        case Shader::Ground:
            return link({kLighting, kGroundVertex}, {kFinishing, kGroundFragment});
        case Shader::Glow:
            return link({kQuad, kGlowVertex}, {kGlowFragment});
        case Shader::Sky:
            return link({kQuad, kSkyVertex}, {kHash, kSkyFragment});
        case Shader::PaintBase:
            return link({kQuad, kPaintVertex}, {kHash, kPainting, kPaintBaseFragment});
        // Leaves the switch for the return below, so this case still gets a program.
        case Shader::PaintLayer:
            break;
    }
    return link({kQuad, kPaintVertex}, {kHash, kPainting, kPaintLayerFragment});
}

}  // namespace

// The program is left in use, so the caller can set uniforms at once.
const GlProgram& Shaders::Use(Shader shader, ShaderOptions options) {
    // Options count even for a shader that ignores them: the sky asked for with and without lamps
    // would be built twice.
    std::unique_ptr<GlProgram>& program = programs_[{shader, options}];
    if (!program) program = Compile(shader, options);
    program->Use();
    return *program;
}

}  // namespace holdout

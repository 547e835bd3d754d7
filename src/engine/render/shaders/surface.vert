// Places and colours the vertices of everything that is drawn. Light is worked out here, not for
// each pixel, because a software rasteriser pays for every instruction in a fragment shader.
// Options: LIT, TEXTURED, WATER.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat4 model; // one for each instance

uniform mat4 viewProjection;
uniform vec4 color;

#ifdef WATER
out vec2 ground;
out vec2 heightOnScreen; // x over y
#else
out vec4 paint;
#endif

#ifdef TEXTURED
out vec2 texel;
#endif

#ifdef LIT
uniform vec3 toSun;
uniform vec4 sunColor;
uniform vec4 skyColor;
uniform vec4 groundColor;
uniform float gloss;

const float Wrap = 0.35; // how far past the edge of its shadow the sun reaches
const float HighlightBrightness = 0.3;
const float OutlineDarkness = 0.4;

vec3 WorldNormal() {
    // Dividing by the squared scale keeps it upright on a shape that is stretched unevenly.
    mat3 axes = mat3(model);
    vec3 sqrScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (normal / max(sqrScale, 1e-12)));
}

vec3 Light(vec3 facing) {
    float sun = max((dot(facing, toSun) + Wrap) / (1.0 + Wrap), 0.0);
    return mix(groundColor.rgb, skyColor.rgb, facing.y * 0.5 + 0.5) + sunColor.rgb * sun;
}

// A broad highlight and a darker outline, which tell one head in a crowd from the next.
vec3 Polished(vec3 matt, vec3 facing) {
    vec3 toEye = -vec3(viewProjection[0].w, viewProjection[1].w, viewProjection[2].w);
    float highlight = pow(max(dot(facing, normalize(toSun + toEye)), 0.0), 10.0);
    float aslant = 1.0 - max(dot(facing, toEye), 0.0);
    return matt * (1.0 - gloss * OutlineDarkness * aslant * aslant) +
           gloss * HighlightBrightness * highlight;
}
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;

#ifdef WATER
    ground = world.xz;
    heightOnScreen = gl_Position.yw;
#else
    paint = vertexColor * color;
#endif
#ifdef LIT
    vec3 facing = WorldNormal();
    paint.rgb = Polished(paint.rgb * Light(facing), facing);
#endif
#ifndef WATER
    // Not for each pixel: the fast 2D path of Mesa's software rasteriser gets this product wrong.
    paint.rgb *= paint.a;
#endif
#ifdef TEXTURED
    texel = uv;
#endif
}

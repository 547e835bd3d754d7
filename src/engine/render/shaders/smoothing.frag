// Antialiasing: finds which way an edge runs through the pixel, and blurs along it but not across.

in vec2 texel;
out vec4 fragment;

uniform sampler2D image;

const float Calm = 0.05;     // contrast well below this is left alone
const float MaxReach = 1.0;  // pixels each way, for the long stairs of a nearly level edge
const float DiagonalReach = 0.3;

vec3 Neighbour(int x, int y) {
    ivec2 pixel = ivec2(gl_FragCoord.xy) + ivec2(x, y);
    return texelFetch(image, clamp(pixel, ivec2(0), textureSize(image, 0) - 1), 0).rgb;
}

// Goes by whole colours, since two that meet may be equally bright.
vec2 EdgeDirection() {
    vec3 rising = Neighbour(1, 1) - Neighbour(-1, -1);
    vec3 falling = Neighbour(1, -1) - Neighbour(-1, 1);
    vec3 strongest = dot(rising, rising) > dot(falling, falling) ? rising : falling;
    vec3 contrast = strongest * inversesqrt(dot(strongest, strongest) + 1e-6);
    return vec2(dot(falling - rising, contrast), dot(falling + rising, contrast));
}

void main() {
    vec2 edge = EdgeDirection();
    vec2 reach = edge * DiagonalReach / (min(abs(edge.x), abs(edge.y)) + Calm);
    reach *= MaxReach / max(MaxReach, max(abs(reach.x), abs(reach.y)));

    vec2 offset = reach / vec2(textureSize(image, 0));
    vec3 sum = texture(image, texel + offset).rgb + texture(image, texel - offset).rgb;
    fragment = vec4(sum * 0.5, 1.0);
}

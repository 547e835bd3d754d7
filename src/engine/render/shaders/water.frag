// A calm sea: it pales into the distance, broad swells drift over it, and small crests come and
// go. It fills the screen, so it does without textures and sines.

in vec2 ground;
in vec2 heightOnScreen;
out vec4 fragment;

uniform vec4 color;
uniform vec4 secondColor;
uniform float cycle; // runs from 0 to 1 and starts again; all speeds are whole turns per cycle

const vec2 CrestSpacing = vec2(3.4, 2.3); // world units
const float CrestHalfLength = 0.3;        // this and the next are fractions of the spacing
const float CrestHalfWidth = 0.04;
const float CrestBrightness = 0.3;

// Like a cosine from 0 to 1, with a period of 1.
float Wave(float phase) {
    float ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

// From 0 to 1, without a visible pattern.
float Scatter(vec2 cell) {
    vec2 seed = fract(cell * vec2(0.3183, 0.3679) + 0.13) * 17.0;
    return fract(seed.x * seed.y * (seed.x + seed.y));
}

float Swell() {
    float bend = Wave(dot(ground, vec2(0.071, 0.023)) + cycle * 9.0);
    return Wave(dot(ground, vec2(-0.03, 0.105)) + bend * 0.3 + cycle * 12.0);
}

// One wavy stroke in each cell of a brick pattern, each growing and shrinking in its own time.
float Crest() {
    vec2 grid = ground / CrestSpacing;
    grid.x += floor(grid.y) * 0.41;
    float chance = Scatter(floor(grid));
    vec2 offset = fract(grid) - 0.5 - (fract(chance * vec2(7.0, 31.0)) - 0.5) * vec2(0.35, 0.7);

    float life = Wave(chance + cycle * 36.0) * 1.5 - 0.5;
    float along = offset.x / CrestHalfLength;
    float halfWidth = CrestHalfWidth * (life - along * along);
    float across = abs(offset.y + Wave(offset.x * 3.2 + cycle * 60.0) * 0.055);
    float pixel = abs(dFdy(grid.y)) + abs(dFdx(grid.y));
    return clamp((halfWidth - across) / pixel + 0.5, 0.0, 1.0) * clamp(halfWidth / pixel, 0.0, 1.0);
}

void main() {
    float remoteness = heightOnScreen.x / heightOnScreen.y * 0.5 + 0.5;
    vec3 sea = mix(color.rgb, secondColor.rgb, remoteness * 0.8 + Swell() * 0.2);
    fragment = vec4(mix(sea, vec3(1.0), Crest() * CrestBrightness), 1.0);
}

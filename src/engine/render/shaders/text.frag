// Glyphs from a distance field, which is 0.5 on their edge and grows inwards.

in vec4 paint;
in vec2 texel;
out vec4 fragment;

uniform sampler2D image;
uniform float edge; // the value of the field at which the ink ends

void main() {
    float field = texture(image, texel).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
    float coverage = clamp((field - edge) / perPixel + 0.5, 0.0, 1.0);
    fragment = paint * coverage;
}

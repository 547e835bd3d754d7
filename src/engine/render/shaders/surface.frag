// Colours are blended premultiplied, and textures are stored that way.
// Options: TEXTURED.

in vec4 paint;
out vec4 fragment;

#ifdef TEXTURED
in vec2 texel;
uniform sampler2D image;

const float Sharpening = -0.5; // leans towards the larger of two mipmaps
#endif

void main() {
    fragment = paint;
#ifdef TEXTURED
    fragment *= texture(image, texel, Sharpening);
#endif
}

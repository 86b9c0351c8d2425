// SPDX-License-Identifier: LGPL-2.1-or-later
#version 440

// One pass: soft shadow, then the rounded shape (texture over the fill colour
// when TEXTURED), then the border, all antialiased by their distance fields.
// Colours arrive premultiplied. The CPU path of the software renderer
// computes the same formulas.

layout(location = 0) in vec2 coord;
layout(location = 1) in vec2 halfSize;
layout(location = 2) in vec4 radii;          // bottom-right, top-right, bottom-left, top-left
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 borderColor;
layout(location = 5) in vec4 shadowColor;
layout(location = 6) in vec4 shapeParams;    // shadow offset, border width, shadow size
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    float opacity;
    float aa;           // half the antialiasing ramp, in item units
    vec4 textureRect;   // normalised sub-rectangle of the source texture
};

#ifdef TEXTURED
layout(binding = 1) uniform sampler2D source;
#endif

// Signed distance from p to a box of half size b centred on the origin whose
// corners have the radii r; negative inside.
float roundedBox(vec2 p, vec2 b, vec4 r)
{
    vec2 side = p.x > 0.0 ? r.xy : r.zw;
    float radius = p.y > 0.0 ? side.x : side.y;
    vec2 q = abs(p) - b + radius;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}

void main()
{
    vec2 shadowOffset = shapeParams.xy;
    float borderWidth = shapeParams.z;
    float shadowSize = shapeParams.w;
    vec4 result = vec4(0.0);

    if (shadowColor.a > 0.0) {
        float ds = roundedBox(coord - shadowOffset, halfSize, radii);
        // The blur of an edge: half strength on the edge, gone at one shadow
        // size outside it (close to a Gaussian of sigma = size / 2).
        float spread = max(shadowSize, aa);
        result = shadowColor * (1.0 - smoothstep(-spread, spread, ds));
    }

    float d = roundedBox(coord, halfSize, radii);
    float coverage = 1.0 - smoothstep(-aa, aa, d);

    vec4 fill = color;
#ifdef TEXTURED
    vec2 uv = (coord + halfSize) / (2.0 * halfSize);
    vec4 texel = texture(source, textureRect.xy + uv * textureRect.zw);
    fill = texel + color * (1.0 - texel.a);
#endif
    if (borderWidth > 0.0) {
        float inner = 1.0 - smoothstep(-aa, aa, d + borderWidth);
        fill = mix(borderColor, fill, inner);
    }

    vec4 shape = fill * coverage;
    result = shape + result * (1.0 - shape.a);
    fragColor = result * opacity;
}

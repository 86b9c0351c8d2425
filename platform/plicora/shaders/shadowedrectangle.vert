// SPDX-License-Identifier: LGPL-2.1-or-later
#version 440

// What describes a rectangle travels with its vertices, the same for the
// four of them, so that the renderer can draw many rectangles in one call.
// Location 7 is the batching renderer's own.
layout(location = 0) in vec4 position;
// Position relative to the rectangle's centre, and half its size, in item
// units.
layout(location = 1) in vec4 coordAndHalfSize;
layout(location = 2) in vec4 radiiIn;
layout(location = 3) in vec4 colorIn;
layout(location = 4) in vec4 borderColorIn;
layout(location = 5) in vec4 shadowColorIn;
// Shadow offset, border width, shadow size.
layout(location = 6) in vec4 shapeIn;

layout(location = 0) out vec2 coord;
layout(location = 1) out vec2 halfSize;
layout(location = 2) out vec4 radii;
layout(location = 3) out vec4 color;
layout(location = 4) out vec4 borderColor;
layout(location = 5) out vec4 shadowColor;
layout(location = 6) out vec4 shapeParams;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    float opacity;
    float aa;
    vec4 textureRect;
};

void main()
{
    coord = coordAndHalfSize.xy;
    halfSize = coordAndHalfSize.zw;
    radii = radiiIn;
    color = colorIn;
    borderColor = borderColorIn;
    shadowColor = shadowColorIn;
    shapeParams = shapeIn;
    gl_Position = matrix * position;
}

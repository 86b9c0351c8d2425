// SPDX-License-Identifier: LGPL-2.1-or-later
#version 440

layout(location = 0) in vec4 position;
// Position relative to the rectangle's centre, in item units.
layout(location = 0) out vec2 coord;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    float opacity;
    float aa;
    float borderWidth;
    float shadowSize;
    vec4 radii;
    vec4 color;
    vec4 borderColor;
    vec4 shadowColor;
    vec2 halfSize;
    vec2 shadowOffset;
    vec4 textureRect;
};

void main()
{
    coord = position.xy - halfSize;
    gl_Position = matrix * position;
}

// Stands before every stage of every shader.
precision highp float;
precision highp int;
precision highp sampler2DShadow;

uniform mat4 uView, uProjection, uViewProjection;
uniform vec3 uCameraPosition, uCameraForward;
uniform vec4 uViewport; // x, y, width and height in pixels

// Amounts of light are linear; colours are as a screen shows them.
uniform vec3 uToSun, uSunLight, uSkyLight, uGroundLight;
uniform vec3 uZenith, uHorizon;
uniform vec2 uFog; // the haze for each metre of depth, and that at the camera

uniform int uLightCount;
uniform mat4 uLightPlaces, uLightColors, uLightCones; // a column for each local light

uniform mat4 uWorldToShadow;
uniform float uShadowOffset;

vec3 AmbientLight(vec3 normal) { return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5); }

vec3 SunLight(vec3 normal) { return uSunLight * max(dot(normal, uToSun), 0.0); }

vec3 LocalLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 away = position - uLightPlaces[i].xyz;
        float squared = dot(away, away) + 1e-4;
        away *= inversesqrt(squared);
        float reach = max(1.0 - squared * uLightPlaces[i].w, 0.0);
        float cone = clamp(dot(uLightCones[i], vec4(away, 1.0)), 0.0, 1.0);
        float facing = clamp(0.25 - dot(normal, away), 0.0, 1.0);
        sum += uLightColors[i].rgb * (i < uLightCount ? reach * reach * cone * facing : 0.0);
    }
    // Levels off, or a head lamp would burn out ground that the sun already lights.
    return sum / (1.0 + 1.4 * sum);
}

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    return mix(uZenith, uHorizon, low * low);
}

// Linear in depth, so that it may be interpolated across the largest triangle.
float FogDepth(vec4 clipPosition) { return clipPosition.w * uFog.x + uFog.y; }

float FogAmount(float fogDepth) {
    float clarity = 1.0 - clamp(fogDepth, 0.0, 1.0);
    return 1.0 - clarity * clarity;
}

vec3 ApplyFog(vec3 color, float fogDepth) { return mix(color, uHorizon, FogAmount(fogDepth)); }

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 uModel; // the same for all vertices of an instance

vec3 ObjectToWorld(vec3 position) { return (uModel * vec4(position, 1.0)).xyz; }

vec4 ObjectToClip(vec3 position) { return uViewProjection * (uModel * vec4(position, 1.0)); }

// By cofactors, which holds under any scale.
vec3 WorldNormal(vec3 normal) {
    vec3 x = uModel[0].xyz, y = uModel[1].xyz, z = uModel[2].xyz;
    vec3 turned = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal;
    return turned * inversesqrt(max(dot(turned, turned), 1e-30)) * (dot(cross(x, y), z) < 0.0 ? -1.0 : 1.0);
}

vec4 BlitPosition() { return vec4(aPosition.xy, 0.0, 1.0); }

vec4 PullInFrontOfNearPlane(vec4 end, vec4 other) {
    float behind = end.z + end.w, ahead = other.z + other.w;
    return behind < 0.0 && ahead > 0.0 ? mix(end, other, behind / (behind - ahead)) : end;
}

// Turns the object's xy plane to face the camera.
vec4 BillboardToClip(vec3 position) {
    vec2 scale = vec2(length(uModel[0].xyz), length(uModel[1].xyz));
    return uProjection * (uView * uModel[3] + vec4(position.xy * scale, 0.0, 0.0));
}

// In a pass with wide lines, aNormal is the line's other end and aUv.x the side.
vec4 WideLineBetween(vec4 here, vec4 there, float pixels) {
    vec4 end = PullInFrontOfNearPlane(here, there), other = PullInFrontOfNearPlane(there, here);
    vec2 along = (other.xy / other.w - end.xy / end.w) * uViewport.zw;
    vec2 across = vec2(-along.y, along.x) * inversesqrt(max(dot(along, along), 1e-12));
    return vec4(end.xy + across * (aUv.x * pixels * end.w) / uViewport.zw, end.zw);
}

vec4 WideLine(float pixels) { return WideLineBetween(ObjectToClip(aPosition), ObjectToClip(aNormal), pixels); }

vec3 ShadowCoordinates(vec3 position, vec3 normal) {
    return (uWorldToShadow * vec4(position + normal * uShadowOffset, 1.0)).xyz;
}
#else
#define varying in
layout(location = 0) out vec4 oColor;

#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;

// From 0 in the shade to 1 in the sun. Shadows fade out towards the rim of their map.
float Sunshine(vec3 coordinates) {
    vec3 fromMiddle = abs(coordinates - 0.5);
    float rim = clamp(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 12.0 - 5.0, 0.0, 1.0);
    return max(texture(uShadowMap, coordinates), rim);
}
#endif
#endif

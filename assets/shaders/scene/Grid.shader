@shader Quorvex/Gripworks/Grid
@queue 3000
@property _GridColor 1 1 1 1
@property _ZTest 4
@property _FadeDistance 50
@property _CameraSize 5
varying vec3 vWorld;

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@ztest _ZTest
@cull Off
@vertex
void main() {
    vWorld = ObjectToWorld(aPosition);
    // Drawn a little nearer than it is, or its lines would break up on ground at its own height.
    gl_Position = uViewProjection * vec4(uProjection[3][3] > 0.5 ? vWorld : mix(vWorld, uCameraPosition, 0.003), 1.0);
}
@fragment
const float Strength = 0.4;

void main() {
    vec3 away = vWorld - uCameraPosition;
    bool orthographic = uProjection[3][3] > 0.5;
    float reach = orthographic ? length(cross(away, uCameraForward)) / (4.0 * _CameraSize) : length(away) / _FadeDistance;
    float fade = 1.0 - clamp(reach, 0.0, 1.0);
    oColor = vec4(_GridColor.rgb, clamp(_GridColor.a, 0.0, 1.0) * fade * fade * Strength);
}

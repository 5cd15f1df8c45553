@shader Quorvex/Gripworks/VertexColorClipUsingClipPlane
@queue 3000
@property _Color 1 1 1 1
@property _Scale 1
varying vec4 vColor;
varying float vBehind;

@pass
@widelines
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@cull Off
@vertex
void main() {
    vColor = aColor * _Color;
    vBehind = dot(normalize(mat3(uModel) * aPosition), normalize(uModel[3].xyz - uCameraPosition));
    gl_Position = WideLine(3.0 * _Scale);
}
@fragment
// Only the half of a ring in front of its centre shows, since only that half can be picked.
void main() {
    if (vBehind > 0.05) discard;
    oColor = vColor;
}

@shader Quorvex/Gripworks/Shape
@queue 3000
@property _Color 1 1 1 1
@property _ZTest 4
@property _ZWrite 1
@property _OFactors 0
@property _OUnits 0
varying vec4 vColor;

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite _ZWrite
@ztest _ZTest
@offset _OFactors
@cull Off
@vertex
// Lit from just above the viewer, so that a handle looks the same in any scene. FACES_CAMERA is for flat parts.
void main() {
    vColor = aColor * _Color;
#ifdef FACES_CAMERA
    gl_Position = BillboardToClip(aPosition);
#else
    float facing = abs(dot(mat3(uView) * WorldNormal(aNormal), normalize(vec3(-0.25, 0.45, 1.0))));
    vColor.rgb *= 0.62 + 0.48 * facing;
    gl_Position = ObjectToClip(aPosition);
#endif
}
@fragment
void main() { oColor = vColor; }

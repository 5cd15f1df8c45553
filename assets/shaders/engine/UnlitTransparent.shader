@shader Unlit/Transparent
@queue 3000
@property _Color 1 1 1 1
@property _DstBlend 10
@property _ZTest 4
@property _DepthOffset -2
@property _Fogged 1
@property _DepthPull 0 // metres towards the camera, so that the ground does not slice a puff of smoke
@texture _MainTex
@switch TEXTURED _MainTex
varying vec4 vColor;
varying vec2 vUv;

@pass
@blend SrcAlpha _DstBlend
@zwrite Off
@ztest _ZTest
@cull Off
@offset _DepthOffset
@vertex
void main() {
    vec3 position = ObjectToWorld(aPosition), toCamera = uCameraPosition - position;
    position += toCamera * min(_DepthPull / (length(toCamera) + 1e-3), 0.5);
    gl_Position = uViewProjection * vec4(position, 1.0);
    gl_PointSize = 1.0;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    vColor.a *= 1.0 - FogAmount(FogDepth(gl_Position)) * _Fogged;
}
@fragment
void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv);
#endif
}

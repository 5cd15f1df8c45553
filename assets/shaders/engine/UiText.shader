@shader UI/Text
@queue 3000
@property _ZTest 8
@property _Spread 6               // texels from a glyph's edge to the end of its distance field
@texture _MainTex
varying vec2 vUv;
varying vec4 vColor;

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@ztest _ZTest
@cull Off
@vertex
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = ObjectToClip(aPosition);
}
@fragment
void main() {
    vec2 texel = vUv * vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = 0.5 * (length(dFdx(texel)) + length(dFdy(texel)));
    float inside = (texture(_MainTex, vUv).a - 0.5) * 2.0 * _Spread;
    // Far away, a pixel is wider than the field: without the limit, the whole quad would show.
    float coverage = clamp(inside / clamp(texelsPerPixel, 0.01, 1.8 * _Spread) + 0.5, 0.0, 1.0);
    oColor = vec4(vColor.rgb, vColor.a * coverage);
}

@shader Unlit/Color
@property _Color 1 1 1 1
@texture _MainTex
varying vec2 vUv;

@pass
@vertex
void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = ObjectToClip(aPosition);
    gl_PointSize = 1.0;
}
@fragment
void main() { oColor = vec4(texture(_MainTex, vUv).rgb * _Color.rgb, 1.0); }

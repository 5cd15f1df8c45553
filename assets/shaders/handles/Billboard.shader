@shader Quorvex/Vircom/Billboard
@queue 3000
@property _Color 1 1 1 1
@texture _MainTex
varying vec2 vUv;

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@cull Off
@vertex
// The overlay quad's texture coordinates are half a turn off.
void main() {
    vUv = 1.0 - aUv;
    gl_Position = BillboardToClip(aPosition);
}
@fragment
void main() { oColor = texture(_MainTex, vUv) * _Color; }

@shader Quorvex/Vircom/RenderTextureOverlay
@queue 4000
@texture _MainTex
varying vec2 vUv;

@pass
@blend One OneMinusSrcAlpha
@zwrite Off
@ztest Always
@cull Off
@vertex
void main() {
    vUv = aUv;
    gl_Position = ObjectToClip(aPosition);
}
@fragment
// Drawn over transparent black, the texture's colours are already multiplied by their alpha.
void main() { oColor = texture(_MainTex, vUv); }

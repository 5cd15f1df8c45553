@shader Engine/Copy
@texture _MainTex
varying vec2 vUv;

@pass
@zwrite Off
@ztest Always
@cull Off
@vertex
void main() {
    vUv = aUv;
    gl_Position = BlitPosition();
}
@fragment
void main() { oColor = texture(_MainTex, vUv); }

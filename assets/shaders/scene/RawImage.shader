@shader Quorvex/Gripworks/RawImage
@queue 4000
@texture _MainTex
@property _Width 96
@property _Height 96
@property _PivotAndAnchor 1 0 1 0
varying vec2 vUv;

@pass
@blend One OneMinusSrcAlpha
@zwrite Off
@ztest Always
@cull Off
@vertex
// The pivot and the anchor are shares of the image and of the view, from the top left.
void main() {
    vUv = aUv;
    vec2 size = vec2(_Width, _Height);
    vec2 pivot = vec2(_PivotAndAnchor.x, 1.0 - _PivotAndAnchor.y);
    vec2 anchor = vec2(_PivotAndAnchor.z, 1.0 - _PivotAndAnchor.w);
    vec2 pixel = floor(anchor * uViewport.zw - pivot * size) + aUv * size;
    gl_Position = vec4(pixel / uViewport.zw * 2.0 - 1.0, 0.0, 1.0);
}
@fragment
void main() { oColor = texture(_MainTex, vUv); }

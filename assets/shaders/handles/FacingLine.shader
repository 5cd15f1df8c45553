@shader Quorvex/Gripworks/LineBillboard
@queue 3000
@property _Color 1 1 1 1
@property _Scale 1
varying vec4 vColor;

@pass
@widelines
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@cull Off
@vertex
void main() {
    vColor = aColor * _Color;
    gl_Position = WideLineBetween(BillboardToClip(aPosition), BillboardToClip(aNormal), 2.0 * _Scale);
}
@fragment
void main() { oColor = vColor; }

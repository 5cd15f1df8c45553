@shader Quorvex/Vircom/LineBillboard
@queue 3000
@property _Color 1 1 1 1
@property _Scale 1
@property _HandleZTest 4
varying vec4 vColor;

@pass
@widelines
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@ztest _HandleZTest
@cull Off
@vertex
void main() {
    vColor = aColor * _Color;
    gl_Position = WideLine(2.5 * _Scale);
}
@fragment
void main() { oColor = vColor; }

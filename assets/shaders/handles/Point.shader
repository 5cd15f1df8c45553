@shader Hidden/Gripworks/PointBillboard
@queue 3000
@property _Color 1 1 1 1
@property _Scale 4.5
@property _HandleZTest 4
varying vec4 vColor;
varying vec2 vCorner;

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@ztest _HandleZTest
@cull Off
@vertex
// A dot of _Scale pixels radius inside a light rim.
void main() {
    vColor = aColor * _Color;
    vCorner = aUv * (_Scale + 2.0);
    gl_Position = ObjectToClip(aPosition);
    gl_Position.xy += vCorner * 2.0 / uViewport.zw * gl_Position.w;
}
@fragment
void main() {
    float outside = length(vCorner) - _Scale;
    oColor = vec4(mix(vColor.rgb, vec3(1.0), clamp(outside + 0.5, 0.0, 1.0)), vColor.a * clamp(2.0 - outside, 0.0, 1.0));
}

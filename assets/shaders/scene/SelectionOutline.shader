@shader Hidden/Gripworks/SelectionOutline
@queue 4000
@texture _MainTex
uniform float _ObjectId;
uniform vec4 _BlurDirection, _OutlineColor;
varying vec2 vUv;

// The shape where it is visible. Red is the object's id, green marks any shape, and blue a visible one.
@pass
@zwrite Off
@cull Off
@offset -1
@vertex
void main() { gl_Position = ObjectToClip(aPosition); }
@fragment
void main() { oColor = vec4(fract(_ObjectId * 0.618), 1.0, 1.0, 1.0); }

// The whole shape.
@pass
@zwrite Off
@ztest Always
@cull Off
@fragment
void main() { oColor = vec4(fract(_ObjectId * 0.618), 1.0, 0.0, 1.0); }

// Blurs red and blue; green stays the sharp mask.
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
void main() {
    vec2 stride = _BlurDirection.xy * _MainTex_TexelSize.xy;
    vec4 centre = texture(_MainTex, vUv);
    vec4 sum = centre * 0.28;
    sum += (texture(_MainTex, vUv + stride) + texture(_MainTex, vUv - stride)) * 0.22;
    sum += (texture(_MainTex, vUv + stride * 2.5) + texture(_MainTex, vUv - stride * 2.5)) * 0.14;
    oColor = vec4(sum.r, centre.g, sum.b, 1.0);
}

// Turns ids into a mask, with a gap where two objects meet.
@pass
@zwrite Off
@ztest Always
@cull Off
@fragment
bool IsOther(vec4 here, vec2 offset) {
    vec4 there = texture(_MainTex, vUv + offset * _MainTex_TexelSize.xy);
    return there.g > 0.5 && abs(there.r - here.r) > 0.002;
}

void main() {
    vec4 here = texture(_MainTex, vUv);
    float inside = IsOther(here, vec2(1.0, 0.0)) || IsOther(here, vec2(0.0, 1.0)) ? 0.0 : here.g;
    oColor = vec4(inside, inside, here.b, 1.0);
}

// The rim is what the blur has spilled outside the mask; it is fainter around hidden parts.
@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@ztest Always
@cull Off
@fragment
void main() {
    vec4 image = texture(_MainTex, vUv);
    float rim = clamp(image.r * 7.0, 0.0, 1.0) * (image.b > 0.0 ? 1.0 : 0.4);
    oColor = vec4(_OutlineColor.rgb, mix(rim, _OutlineColor.a, image.g));
}

@shader Engine/Outline
@property _Color 1 1 1 1
@property _Width 4
@texture _MainTex

@pass
// The mask.
@zwrite Off
@ztest Always
@vertex
void main() { gl_Position = ObjectToClip(aPosition); }
@fragment
void main() { oColor = vec4(1.0); }

@pass
// Its rim.
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@ztest Always
@cull Off
@vertex
void main() { gl_Position = BlitPosition(); }
@fragment
float Mask(float x, float y) { return texture(_MainTex, (gl_FragCoord.xy + vec2(x, y)) * _MainTex_TexelSize.xy).r; }

void main() {
    float far = _Width, slant = _Width * 0.7071;
    float around = Mask(far, 0.0) + Mask(-far, 0.0) + Mask(0.0, far) + Mask(0.0, -far) +
                   Mask(slant, slant) + Mask(-slant, slant) + Mask(slant, -slant) + Mask(-slant, -slant);
    oColor = vec4(_Color.rgb, _Color.a * min(around * 0.6, 1.0) * (1.0 - Mask(0.0, 0.0)));
}

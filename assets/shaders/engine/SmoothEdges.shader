@shader Engine/SmoothEdges
// Blurs along edges and never across them: anti-aliasing for when several samples a pixel cost too much.
@texture _MainTex

@pass
@zwrite Off
@ztest Always
@cull Off
@vertex
void main() { gl_Position = BlitPosition(); }
@fragment
float Brightness(int x, int y) {
    return dot(texelFetch(_MainTex, ivec2(gl_FragCoord.xy) + ivec2(x, y), 0).rg, vec2(0.4, 0.6));
}

vec4 ColorAt(vec2 offset) { return textureLod(_MainTex, (gl_FragCoord.xy + offset) * _MainTex_TexelSize.xy, 0.0); }

void main() {
    float rising = Brightness(1, 1) - Brightness(-1, -1), falling = Brightness(-1, 1) - Brightness(1, -1);
    vec2 along = vec2(rising + falling, falling - rising);
    // The constant keeps faint grain from being blurred.
    along *= 0.8 / (max(abs(along.x), abs(along.y)) + 0.08);
    oColor = 0.5 * (ColorAt(along) + ColorAt(-along));
}

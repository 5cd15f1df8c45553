@shader Quorvex/Vircom/SpriteGizmo
@queue 3000
@property _Color 1 1 1 1
@texture _MainTex
varying vec2 vUv;

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@cull Off
@vertex
// Only the object's position counts: the quad faces the camera, at one size whatever the object's scale.
void main() {
    vUv = aPosition.xy + 0.5;
    gl_Position = uProjection * (uView * uModel[3] + vec4(aPosition.xy, 0.0, 0.0));
}
@fragment
void main() {
    const vec3 disc = vec3(0.08, 0.1, 0.13);
    float icon = texture(_MainTex, (vUv - 0.5) * 1.4 + 0.5).a;
    float inside = 1.0 - smoothstep(0.47, 0.5, distance(vUv, vec2(0.5)));
    oColor = vec4(mix(disc, _Color.rgb, icon), inside * mix(0.7, 1.0, icon));
}

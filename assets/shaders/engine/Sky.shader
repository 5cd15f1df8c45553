@shader Engine/Sky
uniform mat4 _ScreenToDirection;
varying vec3 vDirection;

@pass
@zwrite Off
@cull Off
@vertex
void main() {
    vDirection = mat3(_ScreenToDirection) * vec3(aPosition.xy, 1.0);
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
@fragment
void main() {
    vec3 direction = normalize(vDirection);
    float offSun = 1.0 - dot(direction, uToSun);
    float halo = 0.45 / (1.0 + offSun * 45.0) * clamp(direction.y * 6.0, 0.0, 1.0);
    float disc = clamp(2.5 - offSun * 4000.0, 0.0, 1.0);
    oColor = vec4(SkyColor(direction) + uSunLight * (halo + disc), 1.0);
}

@shader World/RoadPaint
@queue 2450
@lit
// Paint on level ground. A line's quad is wider than the line, which lies between u = -0.5 and 0.5: each pixel takes
// the share of it that it covers, so a far line fades instead of breaking up. Solid shapes have u = 0.
varying vec3 vPaint;
varying vec2 vAcrossAndFog;
#ifdef SHADOWS
varying vec3 vShadow;
#endif

@pass
@blend SrcAlpha OneMinusSrcAlpha
@zwrite Off
@offset -1
@vertex
void main() {
    gl_Position = ObjectToClip(aPosition);
    vPaint = aColor.rgb;
    vAcrossAndFog = vec2(aUv.x, FogDepth(gl_Position));
#ifdef SHADOWS
    vShadow = ShadowCoordinates(ObjectToWorld(aPosition), vec3(0.0, 1.0, 0.0));
#endif
}
@fragment
void main() {
    vec3 sun = SunLight(vec3(0.0, 1.0, 0.0));
#ifdef SHADOWS
    sun *= Sunshine(vShadow);
#endif
    float across = vAcrossAndFog.x, pixel = fwidth(across) + 1e-3;
    float covered = (min(across + 0.5 * pixel, 0.5) - max(across - 0.5 * pixel, -0.5)) / pixel;
    oColor = vec4(ApplyFog(vPaint * sqrt(uSkyLight + sun), vAcrossAndFog.y), 0.92 * max(covered, 0.0));
}

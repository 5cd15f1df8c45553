@shader Standard
@lit
@property _BaseColor 1 1 1 1
@property _Color 1 1 1 1
@property _EmissionColor 0 0 0 1
@property _Smoothness 0
@property _Metallic 0
@property _Cutoff 0.5
@property _Mode 0
@property _SrcBlend 1
@property _DstBlend 0
@property _ZWrite 1
@property _Cull 2
@property _DepthOffset 0
@texture _MainTex
@switch TEXTURED _MainTex
@switch GLOSSY _Smoothness

// Diffuse light is worked out for each vertex, once in the sun and once in the shade. A pixel of matte ground, which
// is most of the screen, then only chooses between the two.
varying vec4 vSunlit;
varying vec4 vShaded; // with the fog depth in w
#ifdef TEXTURED
varying vec2 vUv;
#endif
#ifdef SHADOWS
varying vec3 vShadow;
#endif
#if defined(GLOSSY) || defined(LOCAL_LIGHTS)
varying vec3 vPosition;
varying vec3 vNormal;
#endif
#ifdef LOCAL_LIGHTS
varying vec3 vAlbedo;
#endif

@pass
@blend _SrcBlend _DstBlend
@zwrite _ZWrite
@cull _Cull
@offset _DepthOffset
@vertex
void main() {
    vec3 position = ObjectToWorld(aPosition), normal = WorldNormal(aNormal);
    gl_Position = uViewProjection * vec4(position, 1.0);

    vec4 color = aColor * _BaseColor * _Color;
    vec3 albedo = color.rgb * color.rgb;
    vec3 shaded = albedo * AmbientLight(normal) + _EmissionColor.rgb * _EmissionColor.rgb;
    vSunlit = vec4(sqrt(shaded + albedo * SunLight(normal)), color.a);
    vShaded = vec4(sqrt(shaded), FogDepth(gl_Position));
#ifdef TEXTURED
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef SHADOWS
    vShadow = ShadowCoordinates(position, normal);
#endif
#if defined(GLOSSY) || defined(LOCAL_LIGHTS)
    vPosition = position;
    vNormal = normal;
#endif
#ifdef LOCAL_LIGHTS
    vAlbedo = albedo;
#endif
}

@fragment
#ifdef GLOSSY
vec4 AddGloss(vec4 color, float sunshine) {
    vec3 normal = normalize(vNormal), view = normalize(vPosition - uCameraPosition);
    vec3 mirrored = reflect(view, normal);
    vec3 surroundings = mix(sqrt(uGroundLight) * 0.6, SkyColor(mirrored), smoothstep(-0.12, 0.04, mirrored.y));
    surroundings *= mix(vec3(1.0), color.rgb * 1.5, _Metallic);

    float grazing = 1.0 - abs(dot(view, normal));
    grazing *= grazing;
    float mirroring = _Smoothness * mix(0.07 + 0.4 * grazing * grazing, 0.55, _Metallic);

    // A rational stand-in for a power of the cosine.
    float offAxis = 1.0 - dot(mirrored, uToSun);
    float glint = 1.0 / (1.0 + offAxis * mix(8.0, 60.0, _Smoothness * _Smoothness));
    glint *= glint * _Smoothness * sunshine * 0.7;
    return vec4(mix(color.rgb, surroundings, mirroring) + uSunLight * glint, min(color.a + mirroring + glint, 1.0));
}
#endif

void main() {
#ifdef SHADOWS
    float sunshine = Sunshine(vShadow);
#else
    float sunshine = 1.0;
#endif
    vec4 color = vec4(mix(vShaded.rgb, vSunlit.rgb, sunshine), vSunlit.a);
#ifdef LOCAL_LIGHTS
    color.rgb = sqrt(color.rgb * color.rgb + vAlbedo * LocalLight(vPosition, vNormal));
#endif
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) discard;
#endif
#ifdef GLOSSY
    color = AddGloss(color, sunshine);
#endif
    oColor = vec4(ApplyFog(color.rgb, vShaded.w), _DstBlend == 0.0 ? 1.0 : color.a);
#ifdef _ALPHAPREMULTIPLY_ON
    oColor.rgb *= oColor.a;
#endif
}

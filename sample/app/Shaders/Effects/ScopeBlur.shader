@name Effects/ScopeBlur
@blend Off
@depthTest Always
uniform vec4 _MainTex_TexelSize;
uniform float _BlurSize;
vec4 Along(vec2 step) {
    vec4 sum = texture(_MainTex, vUv) * 0.227;
    sum += (texture(_MainTex, vUv + step * 1.385) + texture(_MainTex, vUv - step * 1.385)) * 0.316;
    sum += (texture(_MainTex, vUv + step * 3.231) + texture(_MainTex, vUv - step * 3.231)) * 0.070;
    return sum;
}
@pass
@fragment
void main() { fragColor = Along(vec2(_MainTex_TexelSize.x * _BlurSize, 0.0)); }
@pass
@fragment
void main() { fragColor = Along(vec2(0.0, _MainTex_TexelSize.y * _BlurSize)); }
@pass
@default _BlurIntensity 3
@default _MaskIntensity 3
uniform sampler2D _ScopeTexture, _OriginTexture;
// The depth in focus, from 0 at the near plane to 1 at the far one.
uniform float _Depth, _BlurIntensity, _MaskIntensity;
@fragment
void main() {
    vec4 sharp = texture(_OriginTexture, vUv);
    vec4 blurred = texture(_MainTex, vUv);
    float away = clamp(abs(SceneDepth(vUv) - _Depth) * _BlurIntensity, 0.0, 1.0);
    // The scope picture is white where the view stays sharp.
    float outside = clamp((1.0 - texture(_ScopeTexture, vUv).r) * _MaskIntensity, 0.0, 1.0);
    fragColor = mix(sharp, blurred, max(away, outside));
}

@name UIEffect/LightFlow
@default _Distortion 1
@default _Value2 0.5
@default _Value3 1
@default _Value5 0.05
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
uniform sampler2D _MainTex2;
// Strength, size of the light picture, intensity, light alone, bump.
uniform float _Distortion, _Value2, _Value3, _Value4, _Value5, _Time;
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv) * vColor * _Color;
    vec2 bump = (seen.rg - 0.5) * _Value5;
    vec2 at = vUv2 / max(_Value2, 1e-3) + vec2(-_Time * 0.5, 0.0) + bump;
    vec3 light = texture(_MainTex2, at).rgb * _Value3 * _Distortion;
    vec3 shown = _Value4 > 0.5 ? light : seen.rgb + light * seen.a;
    fragColor = vec4(shown, seen.a * (1.0 - _Alpha));
}

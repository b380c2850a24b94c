@name UIEffect/Lightning
@default _Value1 64
@default _Value2 1
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
uniform sampler2D _MainTex2;
// Flashes a second, and their brightness.
uniform float _Value1, _Value2, _Time;
float Hash(float p) { return fract(sin(p * 91.345) * 47453.5453); }
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv) * vColor * _Color;
    float beat = floor(_Time * max(_Value1, 1.0) / 8.0);
    float strike = step(0.55, Hash(beat));
    vec2 jitter = vec2(Hash(beat + 1.0), Hash(beat + 2.0)) * 0.5;
    vec3 bolt = texture(_MainTex2, vUv2 + jitter).rgb * strike * _Value2;
    fragColor = vec4(seen.rgb + bolt * seen.a, seen.a * (1.0 - _Alpha));
}

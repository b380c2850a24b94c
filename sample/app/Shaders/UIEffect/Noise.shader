@name UIEffect/Noise
@default _Distortion 0.5
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Distortion, AutoAnimation, _Time;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
@fragment
void main() {
    float frame = AutoAnimation > 0.5 ? floor(_Time * 24.0) : 0.0;
    vec2 cell = floor(vUv2 * 160.0) + frame;
    vec2 shake = vec2(Hash(cell), Hash(cell + 7.0)) - 0.5;
    vec4 seen = texture(_MainTex, vUv + shake * _Distortion * 0.04) * vColor * _Color;
    float grain = (Hash(cell + 3.0) - 0.5) * _Distortion;
    fragColor = vec4(clamp(seen.rgb + grain, 0.0, 1.0), seen.a * (1.0 - _Alpha));
}

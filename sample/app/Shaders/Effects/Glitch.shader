@name Effects/Glitch
@blend Off
@depthTest Always
@default _Blend 1
uniform float _Blend, _Frequency, _Interference, _Noise, _ScanLine, _Colored, _Time;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
@fragment
void main() {
    float beat = floor(_Time * 24.0);
    // Bands of rows slide sideways, the more the stronger the glitch.
    float band = floor(vUv.y * max(_Interference, 1.0) / 4.0);
    float slide = (Hash(vec2(band, beat)) - 0.5) * _Frequency * 0.12;
    slide *= step(1.0 - _Frequency * 0.6, Hash(vec2(beat, band * 0.37)));
    vec2 uv = vec2(vUv.x + slide, vUv.y);
    float split = _Colored * _Frequency * 0.03;
    vec3 shifted = vec3(texture(_MainTex, uv + vec2(split, 0.0)).r, texture(_MainTex, uv).g,
                        texture(_MainTex, uv - vec2(split, 0.0)).b);
    float grain = (Hash(vUv * 512.0 + beat) - 0.5) * _Noise * 2.0;
    float lines = 1.0 - _ScanLine * _Frequency * 0.25 * step(0.5, fract(vUv.y * 180.0));
    vec3 glitched = clamp((shifted + grain) * lines, 0.0, 1.0);
    vec4 plain = texture(_MainTex, vUv);
    fragColor = vec4(mix(plain.rgb, glitched, _Blend), plain.a);
}

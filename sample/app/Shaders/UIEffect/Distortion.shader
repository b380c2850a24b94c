@name UIEffect/Distortion
@default _OffsetX 10
@default _OffsetY 10
@default _DistanceX 0.03
@default _DistanceY 0.03
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
// Waves across each axis: how many, how far, and where they stand.
uniform float _OffsetX, _OffsetY, _DistanceX, _DistanceY, _WaveTimeX, _WaveTimeY;
@fragment
void main() {
    vec2 wave = vec2(sin(vUv.y * _OffsetX + _WaveTimeX) * _DistanceX,
                     sin(vUv.x * _OffsetY + _WaveTimeY) * _DistanceY);
    vec4 seen = texture(_MainTex, vUv + wave) * vColor * _Color;
    fragColor = vec4(seen.rgb, seen.a * (1.0 - _Alpha));
}

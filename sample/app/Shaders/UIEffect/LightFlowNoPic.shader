@name UIEffect/LightFlowNoPic
@default _FlashColor 1 1 1 1
@default _Angle 45
@default _Width 0.2
@default _LoopTime 2
@default _Interval 1
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
uniform vec4 _FlashColor;
uniform float _Angle, _Width, _LoopTime, _Interval, _Time;
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv) * vColor * _Color;
    // A band at that angle sweeps across in _LoopTime seconds, then rests for _Interval.
    float period = max(_LoopTime + _Interval, 1e-3);
    float sweep = mod(_Time, period) / max(_LoopTime, 1e-3);
    float turn = radians(_Angle);
    float across = dot(vUv2 - 0.5, vec2(cos(turn), sin(turn)));
    float centre = mix(-1.0, 1.0, sweep);
    float light = sweep <= 1.0 ? clamp(1.0 - abs(across - centre) / max(_Width, 1e-3), 0.0, 1.0) : 0.0;
    fragColor = vec4(seen.rgb + _FlashColor.rgb * _FlashColor.a * light, seen.a * (1.0 - _Alpha));
}

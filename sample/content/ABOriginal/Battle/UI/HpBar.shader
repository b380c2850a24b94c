@name Battle/HpBar
// A unit's bar. Along the bar, from the left: the fill (_xuetiao) in _TopColor, the part that was
// lost a moment ago (_xuetiaoYanchi) in _DelayColor, then _BackColor. A fill above 1 (a shield
// larger than half the HP) lays a second coat of _OverColor from the left.
@default _xuetiao 1
@default _xuetiaoYanchi 1
@default _TopColor 0.30 0.84 0.42 1
@default _DelayColor 0.93 0.33 0.24 1
@default _BackColor 0 0 0 0
@default _OverColor 1 1 1 1
@default _Color 1 1 1 1
@depthTest Always
uniform float _xuetiao, _xuetiaoYanchi;
uniform vec4 _TopColor, _DelayColor, _BackColor, _OverColor, _Color;
@fragment
void main() {
    float x = vUv.x;
    vec4 fill = _BackColor;
    if (x < _xuetiaoYanchi) fill = _DelayColor;
    if (x < _xuetiao) fill = _TopColor;
    if (x < _xuetiao - 1.0) fill = _OverColor;
    fragColor = fill * texture(_MainTex, vUv) * vColor * _Color;
}

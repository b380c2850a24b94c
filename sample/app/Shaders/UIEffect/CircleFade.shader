@name UIEffect/CircleFade
@default _Offset 0.2
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Offset, _InOut;
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv) * vColor * _Color;
    // 0 at the quad's centre, 1 at the middle of its edges.
    float away = length(vUv2 - 0.5) * 2.0;
    float inside = 1.0 - smoothstep(1.0 - _Offset, 1.0, away);
    float kept = _InOut > 0.5 ? 1.0 - inside : inside;
    fragColor = vec4(seen.rgb, seen.a * kept * (1.0 - _Alpha));
}

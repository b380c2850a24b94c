@name UIEffect/Clipping
@default _ClipLeft 1
@default _ClipRight 1
@default _ClipUp 1
@default _ClipDown 1
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
// Each is one minus the share cut off at that edge.
uniform float _ClipLeft, _ClipRight, _ClipUp, _ClipDown;
@fragment
void main() {
    vec2 at = vUv2;
    if (at.x < 1.0 - _ClipLeft || at.x > _ClipRight || at.y > _ClipUp || at.y < 1.0 - _ClipDown) {
        discard;
    }
    vec4 seen = texture(_MainTex, vUv) * vColor * _Color;
    fragColor = vec4(seen.rgb, seen.a * (1.0 - _Alpha));
}

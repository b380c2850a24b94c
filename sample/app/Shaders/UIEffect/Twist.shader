@name UIEffect/Twist
@default _PosX 0.5
@default _PosY 0.5
@default _UvRect 0 0 1 1
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Distortion, _PosX, _PosY;
// The sprite's part of its texture: u min, v min, u max, v max.
uniform vec4 _UvRect;
@fragment
void main() {
    vec2 size = max(_UvRect.zw - _UvRect.xy, vec2(1e-5));
    vec2 local = (vUv - _UvRect.xy) / size - vec2(_PosX, _PosY);
    float reach = max(0.5 - length(local), 0.0) / 0.5;
    float angle = _Distortion * reach * reach;
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * local;
    vec2 uv = _UvRect.xy + (turned + vec2(_PosX, _PosY)) * size;
    vec4 seen = texture(_MainTex, uv) * vColor * _Color;
    fragColor = vec4(seen.rgb, seen.a * (1.0 - _Alpha));
}

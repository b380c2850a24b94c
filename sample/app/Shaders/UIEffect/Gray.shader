@name UIEffect/Gray
@default _EffectAmount 1
@default _Color 1 1 1 1
@depthTest Always
uniform vec4 _Color;
uniform float _Alpha;
uniform float _EffectAmount;
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv) * vColor * _Color;
    float grey = dot(seen.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(seen.rgb, vec3(grey), _EffectAmount), seen.a * (1.0 - _Alpha));
}

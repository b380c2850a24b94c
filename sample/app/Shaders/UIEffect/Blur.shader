@name UIEffect/Blur
@blend Off
@depthTest Always
uniform vec4 _MainTex_TexelSize;
// In texels of the source of each pass.
uniform float _DownSampleValue;
vec4 Along(vec2 step) {
    vec4 sum = texture(_MainTex, vUv) * 0.227;
    sum += (texture(_MainTex, vUv + step * 1.385) + texture(_MainTex, vUv - step * 1.385)) * 0.316;
    sum += (texture(_MainTex, vUv + step * 3.231) + texture(_MainTex, vUv - step * 3.231)) * 0.070;
    return sum;
}
@pass
@fragment
void main() {
    vec2 d = _MainTex_TexelSize.xy * max(_DownSampleValue, 0.5);
    fragColor = (texture(_MainTex, vUv + vec2(d.x, d.y)) + texture(_MainTex, vUv + vec2(-d.x, d.y)) +
                 texture(_MainTex, vUv + vec2(d.x, -d.y)) + texture(_MainTex, vUv - d)) * 0.25;
}
@pass
@fragment
void main() { fragColor = Along(vec2(_MainTex_TexelSize.x * (1.0 + _DownSampleValue), 0.0)); }
@pass
@fragment
void main() { fragColor = Along(vec2(0.0, _MainTex_TexelSize.y * (1.0 + _DownSampleValue))); }

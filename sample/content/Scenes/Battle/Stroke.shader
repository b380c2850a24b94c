@name Battle/Stroke
@default _lineColor 1 0 0 1
@default _colorThreshold 0.1 0.1 0.1 1
@default _offsets 0 1 0 1
@default _bloomColor 1 1 1 1
@default _bloomFactor 0.5
@pass
@blend Off
@depthTest Always
uniform vec4 _lineColor, _colorThreshold;
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv);
    bool passes = any(greaterThan(seen.rgb, _colorThreshold.rgb)) && seen.a > 0.0;
    fragColor = passes ? vec4(_lineColor.rgb, 1.0) : vec4(0.0);
}
@pass
@blend Off
@depthTest Always
uniform vec4 _offsets, _texelSize;
@fragment
void main() {
    vec2 step = _offsets.xy * _texelSize.xy;
    vec4 sum = texture(_MainTex, vUv) * 0.4;
    sum += (texture(_MainTex, vUv + step) + texture(_MainTex, vUv - step)) * 0.15;
    sum += (texture(_MainTex, vUv + 2.0 * step) + texture(_MainTex, vUv - 2.0 * step)) * 0.1;
    sum += (texture(_MainTex, vUv + 3.0 * step) + texture(_MainTex, vUv - 3.0 * step)) * 0.05;
    fragColor = sum;
}
@pass
@blend Off
@depthTest Always
uniform sampler2D _BlurTex, _StrokeTex;
uniform vec4 _bloomColor, _colorThreshold;
uniform float _bloomFactor;
@fragment
void main() {
    vec4 picture = texture(_MainTex, vUv);
    vec4 glow = texture(_BlurTex, vUv);
    // Only around the figures: where the stroke camera saw one, the picture stays as it is.
    vec4 seen = texture(_StrokeTex, vUv);
    float outside = any(greaterThan(seen.rgb, _colorThreshold.rgb)) && seen.a > 0.0 ? 0.0 : 1.0;
    fragColor = vec4(picture.rgb + glow.rgb * _bloomColor.rgb * _bloomFactor * outside, picture.a);
}

@name Effects/DistortNoise
@blend Off
@depthTest Always
@default _DistortTimeFactor 0.15
@default _DistortStrength 0.01
uniform sampler2D _NoiseTex, _MaskTex;
uniform float _DistortTimeFactor, _DistortStrength, _Time;
@fragment
void main() {
    vec2 wobble = texture(_NoiseTex, vUv + _Time * _DistortTimeFactor).rg - 0.5;
    float where = texture(_MaskTex, vUv).a;
    fragColor = texture(_MainTex, vUv + wobble * 2.0 * _DistortStrength * where);
}

@name Effects/DepthView
@blend Off
@depthTest Always
@fragment
void main() {
    vec4 seen = texture(_MainTex, vUv);
    // Fades what lies far away into the mist.
    fragColor = vec4(mix(seen.rgb, vec3(0.75, 0.8, 0.9), clamp(SceneDepth(vUv) * 2.0, 0.0, 1.0)), seen.a);
}

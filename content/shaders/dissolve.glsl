// Burns the picture away as _Dissolve goes from 0 to 1.
uniform float _Dissolve;
uniform vec4 _EdgeColor;

vec4 Shade() {
    vec4 picture = Picture();
    float fuel = 0.7 * Noise(Place() * 5.0) + 0.3 * Noise(Place() * 14.0);
    float left = fuel - mix(-0.15, 1.0, _Dissolve);
    picture.rgb = mix(picture.rgb, _EdgeColor.rgb * picture.a, smoothstep(0.12, 0.03, left));
    return picture * smoothstep(0.0, 0.02, left);
}

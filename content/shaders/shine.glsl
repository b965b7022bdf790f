// A band of light that crosses the picture once while _Shine is on; _ShineTime carries it from the lower left
// (below 0) to the upper right (above 1), where it leaves the picture.
uniform float _Shine;
uniform float _ShineTime;

vec4 Shade() {
    vec4 picture = Picture();
    vec2 place = Place();
    float band = smoothstep(0.12, 0.0, abs((place.x + place.y) * 0.5 - _ShineTime));
    picture.rgb += vec3(1.0, 0.93, 0.75) * band * 0.55 * _Shine * picture.a;
    return picture;
}

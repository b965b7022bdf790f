// Rips the top off a packet, from left to right, as _Torn goes from 0 to 1.
uniform float _Torn;

vec4 Shade() {
    vec4 picture = Picture();
    vec2 place = Place();
    float rip = 0.82 + 0.035 * Noise(vec2(place.x * 9.0, 2.0)) + 0.015 * Noise(vec2(place.x * 37.0, 5.0));
    // The gap is widest where the rip began.
    float gap = max(0.0, _Torn * 1.6 - place.x) * 0.35;
    float opened = step(0.0001, gap);
    float above = place.y - rip;

    float fibres = opened * smoothstep(0.022, 0.008, min(abs(above), abs(above - gap)));
    picture.rgb = mix(picture.rgb, vec3(1.0, 0.95, 0.82) * picture.a, fibres);
    return picture * (1.0 - opened * smoothstep(0.0, 0.004, above) * smoothstep(0.0, 0.004, gap - above));
}

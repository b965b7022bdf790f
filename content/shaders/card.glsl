// The editions. Each is a finish on the card's surface, so its light slides as the card tilts.
// Dark ink keeps most of its colour, so that suits can still be told apart.
uniform vec2 _Rotation;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

// A band of light across the card, 1 at its middle.
float Glint(float across, float width) { return smoothstep(width, 0.0, abs(fract(across) - 0.5)); }

vec4 Shade() {
    vec4 picture = Picture();
    vec3 color = picture.rgb / max(picture.a, 0.001);
    float light = Brightness(color);
    vec2 place = Place();
    float slide = _Rotation.x * 0.9 - _Rotation.y * 1.3 + Time * 0.12;
    float across = place.x * 0.4 + place.y * 0.55 + slide;

#ifdef _EDITION_GILDED
    // Beaten gold leaf.
    float hammered = Noise(place * vec2(9.0, 13.0));
    vec3 gold = mix(vec3(0.3, 0.14, 0.02), vec3(1.0, 0.8, 0.3), sqrt(light)) * (0.88 + 0.16 * hammered);
    color = mix(color, gold, 0.14 + 0.75 * light * light);
    color += vec3(0.42, 0.33, 0.12) * Glint(across + hammered * 0.05, 0.13);
#endif

#ifdef _EDITION_PRISM
    // Cut glass, in which each facet catches a colour of its own.
    vec2 grid = vec2(place.x * 3.0 + place.y * 2.6, place.x * 3.0 - place.y * 2.6);
    float facet = Hash(floor(grid));
    vec3 spectrum = 0.5 + 0.5 * cos(6.283 * (across + facet * 0.3 + vec3(0.0, 0.33, 0.67)));
    color = color * (0.66 + 0.36 * spectrum) + spectrum * 0.2 * (1.0 - light);
    color += 0.25 * Glint(slide * 2.0 + facet, 0.12);
#endif

#ifdef _EDITION_EMBER
    // Smouldering from the edges inwards.
    float flame = Noise(place * vec2(7.0, 5.0) + _Rotation.yx * 3.0 - vec2(0.0, Time * 1.1));
    float fromEdge = min(min(place.x, 1.0 - place.x) * 1.3, place.y * 0.7);
    float heat = smoothstep(0.3, -0.1, fromEdge - (flame - 0.55) * 0.3);
    color = mix(color * vec3(1.0, 0.88, 0.78), vec3(1.0, 0.25 + 0.6 * heat * flame, 0.08), heat * (0.55 + 0.35 * light));
#endif

#ifdef _EDITION_SPECTRAL
    // Moonlight, with mist drifting through it.
    float mist = Noise(place * vec2(3.0, 7.0) + vec2(slide * 4.0, Time * -0.3));
    vec3 pale = mix(vec3(0.03, 0.1, 0.24), vec3(0.62, 0.98, 1.0), light);
    color = mix(color, pale, 0.2 + 0.7 * light * light) + vec3(0.06, 0.2, 0.26) * (mist - 0.35);
    picture.a *= 0.86 + 0.14 * mist;
#endif

    return vec4(clamp(color, 0.0, 1.0) * picture.a, picture.a);
}

#pragma once

template <class T>
class Schema;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack };
void Describe(Schema<Ease>& type);

/// The progress at `t` in [0, 1]: exactly 0 and 1 at the ends, and beyond them in between for the "back" eases.
float Eased(Ease ease, float t);

#pragma once

#include <vector>

class ContentReader;
struct DataNode;
template <class T>
class Schema;

/// A value over time, held flat beyond its first and last key. Content writes a list of keys: `[time, value]` joins its
/// neighbours with straight lines, `[time, value, slope]` and `[time, value, slopeIn, slopeOut]` with smooth ones.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float SlopeIn = 0;
        float SlopeOut = 0;

        static void Describe(Schema<Key>& type);
    };

    std::vector<Key> Keys;

    static void Describe(Schema<Curve>& type);
    bool ReadContent(const DataNode& node, ContentReader& reader);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

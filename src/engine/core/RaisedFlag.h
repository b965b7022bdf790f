#pragma once

#include <utility>

/// Holds a flag up until the end of the scope, however that is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& toRaise) : flag(toRaise), before(std::exchange(toRaise, true)) {}
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = before; }

private:
    bool& flag;
    bool before;
};

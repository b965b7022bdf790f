#pragma once

#include "autoplay/RunResult.h"
#include "autoplay/RunSettings.h"

class Content;

/// Plays one run, on a new profile, from the title screen to its end. No other application may exist meanwhile.
RunResult PlayRun(const Content& content, const RunSettings& settings);

#include "support/engine/EngineTest.h"

#pragma once

#include "common/Evaluator.h"

// Module-level state owned by this subsystem; one instance lives in Globals.
struct CommonState {
    // The one evaluator every number dialog reads its fields with.
    Evaluator SharedEvaluator;
};

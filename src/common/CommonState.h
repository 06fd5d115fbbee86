#pragma once

#include "common/Evaluator.h"
#include "platform/Dialogs.h"

// Module-level state owned by this subsystem; one instance lives in Globals.
struct CommonState {
    // The one evaluator every number dialog reads its fields with.
    Evaluator SharedEvaluator;
    // The colour dialog's 16 custom colours, kept for the run (not saved).
    platform::CustomColorTable CustomColors{};
};

#pragma once

// Module-level state owned by this subsystem; one instance lives in Globals.
struct CommonState {
};

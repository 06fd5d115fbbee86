#pragma once

#include "colouring/ColouringState.h"
#include "common/CommonState.h"
#include "design_ops/DesignOpsState.h"
#include "design_window/DesignWindowState.h"
#include "designers/lattice/LatticeState.h"
#include "designers/line_tree/LineTreeState.h"
#include "document/DocumentState.h"
#include "engine/EngineState.h"
#include "figures/FiguresState.h"
#include "fractal_window/FractalWindowState.h"
#include "function_table/FunctionTableState.h"
#include "output/OutputState.h"
#include "shell/ShellState.h"

// Every module-level global of the program, under its own name, grouped by the subsystem
// that owns it. The one instance belongs to the main window, so a fresh MDIForm1 is a fresh program.
struct Globals : CommonState,
                 DocumentState,
                 ShellState,
                 EngineState,
                 FractalWindowState,
                 FunctionTableState,
                 DesignWindowState,
                 DesignOpsState,
                 FiguresState,
                 ColouringState,
                 LineTreeState,
                 LatticeState,
                 OutputState {};

// The globals of the running program (of the current main window).
Globals& g();

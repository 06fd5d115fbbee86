#pragma once

#include "shell/ShellState.h"

#include <optional>

// What the shell's exit asks of the colour-stealing window.
namespace colouring {

// The window's place and size to store (its width counted with the sidebar while that is hidden);
// nullopt while the window was never loaded.
std::optional<ShellState::WindowPos> stealingWindowPos();
// The window was moved or resized since its load.
bool stealingWindowMoved();

} // namespace colouring

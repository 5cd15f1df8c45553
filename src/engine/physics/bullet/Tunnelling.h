#pragma once

class Simulation;

namespace Tunnelling {

/// Runs between the solver and the move. Bodies that would sink deep into something in this step are set back to
/// its surface with their velocity untouched, so the next step finds an ordinary contact and reports the full speed.
void Prevent(Simulation& simulation);

} // namespace Tunnelling

#pragma once

namespace App::StopSignals {

/// From now on, a signal that would end the program, such as a hang-up, an interrupt or a
/// termination, asks it to stop, as closing its window does, so that it ends as it would then; it
/// does no more than note the signal. So do any that follow, of whatever kind, as when a closing
/// terminal sends two hang-ups, but for a second interrupt: pressing Ctrl-C again ends the program
/// at once. A signal that the program was started ignoring stays ignored.
void Catch();

/// The first of those signals that arrived; 0 while none has.
int Arrived();

/// Between these, the program waits for its last save: an interrupt that arrived before, or the
/// first that arrives meanwhile, says in the log that a second one ends the program unsaved.
void BeginWaitForSave();
void EndWaitForSave();

/// Ends the program by the signal that arrived, as the signal itself would have, so that whoever
/// started it sees so. Returns when none has arrived.
void EndAsSignalled();

} // namespace App::StopSignals

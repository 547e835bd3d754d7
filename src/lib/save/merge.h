#pragma once

#include "lib/save/data.h"

namespace VemorLib::DataManagement {

/// Brings into `mine` what other copies of the game saved, key by key, keeping this copy's own
/// changes. `base` is the file as this copy last read or wrote it, and `theirs` the file as it is
/// now. A key of `mine` is this copy's change when its value differs from that in `base`, or, for
/// a key missing there, from that in `defaults`, which holds what reads stored only because the key
/// was missing; a key in neither is this copy's own. Every other key takes its value from `theirs`,
/// and is removed when it was in `base` and `theirs` no longer has it; a list is emptied instead,
/// and kept as a default. Keys that only `theirs` has follow, in its order. Values change in place,
/// so the lists that the store hands out stay good.
///
/// A key of `floors` was only raised by this copy to at least its value there: it is no change
/// while it holds the larger of that and its value before, and it then takes the larger of that
/// and the value in `theirs`.
void MergeSaved(Data& mine, const Data& base, Data& defaults, const Data& floors,
                const Data& theirs);

/// Removes from `pending` each key that has the same value in `met`: the defaults or floors that a
/// save wrote, which later ones need not decide again. A key stored or raised anew since, to
/// another value, stays.
void ForgetMet(Data& pending, const Data& met);

} // namespace VemorLib::DataManagement

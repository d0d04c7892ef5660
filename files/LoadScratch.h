#pragma once

#include <vector>

#include "dataproc/DataArray.h"

// Data arrays kept between data file loads. A load reads into a file object's arrays and the
// document takes them, handing its earlier arrays to the stage of the load (DataStage); when the
// stage, the file object or a document goes, its arrays come here instead of back to the system, so
// that the next load, into the same or a new document, reads into pages already in memory instead
// of having the system supply fresh ones.
// Kept arrays hold earlier values: a load that takes one clears what it does not fill.
namespace load_scratch {

// Keeps an array that holds written pages for a later load, leaving `array` empty; the oldest
// kept array goes when more than one load's worth are kept. Arrays without written pages stay.
void Keep(DataArray& array);
// Swaps a kept array of the same size into `array`, which must be fresh (nothing written); true
// when one was there.
bool Take(DataArray& array);
// Swaps a kept array into each of `arrays` that is fresh (see Take); the arrays that took one.
std::vector<DataArray*> TakeIntoFresh(const std::vector<DataArray*>& arrays);
// A kept array reads as zero again outside the runs [start, start + count) that a load filled
// (`starts` in order), as a fresh one does.
void ClearOutside(DataArray& array, const std::vector<std::size_t>& starts, std::size_t count);
// Gives every kept array back to the system.
void Forget();

}  // namespace load_scratch

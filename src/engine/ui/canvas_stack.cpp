/*
 * Sorts the live canvases anew at each call, into a buffer that it reuses.
 */
#include "engine/ui/canvas_stack.h"

#include "engine/ui/canvas.h"

#include <algorithm>

namespace Engine {

std::span<const Canvas* const> CanvasStack::BottomToTop() {
    // By insertion, since std::stable_sort allocates.
    sorted.clear();
    for (const Canvas* canvas : oldestFirst) {
        if (canvas->IsLive()) {
            // upper_bound lands behind equals, so of two equal orders the younger lies on top.
            sorted.insert(
                std::ranges::upper_bound(sorted, canvas->sortingOrder, {}, &Canvas::sortingOrder),
                canvas);
        }
    }
    return sorted;
}

} // namespace Engine

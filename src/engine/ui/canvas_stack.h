#pragma once

#include "engine/core/service.h"

#include <span>
#include <vector>

namespace Engine {

class Canvas;

/// All canvases, in the order they lie on one another.
class CanvasStack : public Service<CanvasStack> {
public:
    void Add(const Canvas& canvas) { oldestFirst.push_back(&canvas); }
    void Remove(const Canvas& canvas) { std::erase(oldestFirst, &canvas); }

    /// The live ones. Good until the next call.
    std::span<const Canvas* const> BottomToTop();

private:
    std::vector<const Canvas*> oldestFirst;
    std::vector<const Canvas*> sorted;
};

} // namespace Engine

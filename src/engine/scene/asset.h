#pragma once

#include "engine/core/errors.h"

#include <memory>

namespace Engine {

/// Shared, immutable data such as a mesh or a material.
template <class T>
using Asset = std::shared_ptr<const T>;

/// An authored file is missing or wrong. The message names the file and the place in it.
class AssetError : public Error {
public:
    using Error::Error;
};

} // namespace Engine

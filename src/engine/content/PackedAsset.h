#pragma once

#include "engine/json/Json.h"

namespace Engine {

/// A data asset that packing completes: its bundle holds what it makes at pack time from its description, such as the
/// samples of a sound from its recipe, so that loading it needs no more than reading.
class IPackedAsset {
public:
    /// What goes into the bundle in place of `description`, from which this asset was built; `description` itself
    /// when there is nothing to make. Throws a `FormatError` for what cannot be made.
    virtual Json Pack(const Json& description) const = 0;

protected:
    ~IPackedAsset() = default;
};

} // namespace Engine

#pragma once

#include "engine/scene/DataAsset.h"

namespace Engine {

/// A text file of the content.
class TextAsset final : public DataAsset {
    REFLECTED(TextAsset, DataAsset);

public:
    std::string Text;
};

} // namespace Engine

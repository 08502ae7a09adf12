#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The enumerations and records that the server expects in exported design data.
struct BackendConfigSchema {
    REFLECTED_VALUE(BackendConfigSchema);

    /// An enumeration and its members.
    struct Enum {
        REFLECTED_VALUE(Enum);

        std::string Name;
        std::vector<std::string> ValueNames;
    };

    /// A record and its members.
    struct Type {
        REFLECTED_VALUE(Type);

        std::string Name;
        std::vector<std::string> Properties;
    };

    std::vector<Enum> Enums;
    std::vector<Type> Types;
};

/// Carries the server's schema in the design data. The game does not read it.
class BackendConfigSchemaConfig final : public DataAsset {
    REFLECTED(BackendConfigSchemaConfig, DataAsset);

public:
    bool Dummy = false;
    BackendConfigSchema Schema;
};

} // namespace Vantreel

#pragma once

#include "framework/Vantreel.h"
#include "framework/content/AssetEnum.h"

namespace Vantreel {

class ScriptedFilter;

/// What filters know of an actor: its configuration, its type and one bit for each buff category on it.
struct FilterValues {
    std::uint64_t ActorConfig = 0;
    std::uint64_t ActorType = 0;
    std::uint64_t ActiveBuffCategories = 0;

    static constexpr void Set(std::uint64_t& mask, std::uint64_t bits, bool value) {
        mask = value ? mask | bits : mask & ~bits;
    }

    std::string ToString() const;
};

/// The set of actors that one asset stands for: those that share a value, or those that meet a scripted condition.
struct AssetFilter {
    FilterValues Values;
    AssetEnum<Vantreel::ScriptedFilter>::Value ScriptedFilter;

    std::string ToString() const;
};

/// An asset that a filter rule can name.
class IActorFilterAsset {
public:
    virtual AssetFilter GetFilter() const = 0;

protected:
    ~IActorFilterAsset() = default;
};

/// A condition that actors evaluate themselves. Its asset name, such as "HitTagged", says which.
class ScriptedFilter final : public DataAsset, public IActorFilterAsset {
    REFLECTED(ScriptedFilter, DataAsset);

public:
    using Value = AssetEnum<ScriptedFilter>::Value;

    Value EnumValue() const;
    AssetFilter GetFilter() const override { return {.ScriptedFilter = EnumValue()}; }

private:
    mutable std::optional<Value> _EnumValue;
};

} // namespace Vantreel

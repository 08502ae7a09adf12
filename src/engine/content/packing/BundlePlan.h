#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Engine {

/// The bundles that each bundle needs open, each with one reference that causes the need.
using BundleDependencies = std::map<std::string, std::map<std::string, std::string>>;

/// Which bundle each asset goes into, and which bundles may depend on which.
class BundlePlan {
public:
    static constexpr std::string_view FileName = "Bundles.json";

    /// Without a plan, an asset goes into the bundle named after its folder below "Assets/".
    BundlePlan() = default;
    explicit BundlePlan(const Json& plan);

    std::string BundleOf(std::string_view assetPath) const;
    /// The bundle that is replaced by a download, and so comes with a file table of its own. May be empty.
    const std::string& Downloaded() const { return _Downloaded; }

    /// Throws `FormatError` when an asset of the bundle `from` must not hold one of the bundle `to`.
    void CheckReference(const std::string& from, const std::string& to) const;
    /// A line for each way in which a bundle used before the download would open the downloaded one.
    std::vector<std::string> CheckStartUp(const BundleDependencies& dependencies) const;

private:
    std::map<std::string, std::string> _BundlesByPrefix;
    std::set<std::string> _Kept;
    std::set<std::string> _UsedBeforeDownload;
    std::string _Downloaded;
};

} // namespace Engine

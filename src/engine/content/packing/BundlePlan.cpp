/*
 * Sorts asset paths into bundles and judges whether one bundle may need another. The plan is read
 * once into lookup tables, which the const methods then only consult. `CheckReference` judges a
 * single reference when it is met, whereas `CheckStartUp` needs the finished dependency map,
 * because it follows chains through several bundles.
 */
#include "engine/content/packing/BundlePlan.h"

#include "engine/content/AssetPath.h"
#include "engine/content/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

std::set<std::string> ReadNames(const Json& names) {
    std::set<std::string> result;
    for (const Json& name : names.Items()) {
        result.insert(name.AsString());
    }
    return result;
}

} // namespace

BundlePlan::BundlePlan(const Json& plan) {
    for (const auto& [key, value] : plan.Members()) {
        if (key == "Bundles") {
            for (const auto& [bundle, prefixes] : value.Members()) {
                for (const std::string& prefix : ReadNames(prefixes)) {
                    // A prefix listed under two bundles stays with the one read last.
                    _BundlesByPrefix[prefix] = bundle;
                }
            }
        } else if (key == "Kept") {
            _Kept = ReadNames(value);
        } else if (key == "UsedBeforeDownload") {
            _UsedBeforeDownload = ReadNames(value);
        } else if (key == "Downloaded") {
            _Downloaded = value.AsString();
        } else {
            throw FormatError(Format("\"{0}\" is not part of a bundle plan", key));
        }
    }
}

// The first rule that fits decides: built-in folder, planned prefix, scene, then top folder in
// lower case. Without a matching prefix, "Assets/UI/Icons/a.mat" goes to "ui", and an asset
// directly in "Assets/" to "assets".
std::string BundlePlan::BundleOf(std::string_view assetPath) const {
    if (assetPath.starts_with(AssetPath::ResourcesFolder)) {
        return std::string(Resources::BundleName);
    }

    // Of two prefixes of one path the longer sorts later.
    const auto longest = std::find_if(_BundlesByPrefix.rbegin(), _BundlesByPrefix.rend(),
                                      [&](const auto& entry) { return assetPath.starts_with(entry.first); });
    // Prefixes are compared as plain text, so "Assets/UI" also takes "Assets/UIKit/a.mat".
    if (longest != _BundlesByPrefix.rend()) {
        return longest->second;
    }
    if (AssetPath::IsScene(assetPath)) {
        return "scene_" + Strings::ToLower(AssetPath::NameWithoutExtension(assetPath));
    }
    const std::string_view folder = AssetPath::Folder(assetPath).substr(AssetPath::AssetsFolder.size());
    return folder.empty() ? "assets" : Strings::ToLower(folder.substr(0, folder.find('/')));
}

void BundlePlan::CheckReference(const std::string& from, const std::string& to) const {
    // Comes first so that built-in resources may hold each other.
    if (to == Resources::BundleName) {
        return;
    }
    if (from == Resources::BundleName) {
        throw FormatError("a built-in resource can only hold other built-in resources");
    }
    if (_Kept.contains(from) && !_Kept.contains(to)) {
        throw FormatError(
            Format("the bundle \"{0}\" survives a level change, but \"{1}\" does not (see {2})", from, to, FileName));
    }
}

// Searches breadth first. If "a" is used early and needs "b" because of x, and "b" needs the
// download because of y, the line names y as the cause and "a > b (x)" as the way there.
std::vector<std::string> BundlePlan::CheckStartUp(const BundleDependencies& dependencies) const {
    std::vector<std::string> errors;
    std::set<std::string> reached = _UsedBeforeDownload;
    std::deque<std::pair<std::string, std::string>> toVisit;
    for (const std::string& bundle : _UsedBeforeDownload) {
        toVisit.emplace_back(bundle, bundle);
    }

    // Popping in the loop header lets `continue` pop too. Appending to a deque leaves the
    // references `bundle` and `chain` valid.
    for (; !toVisit.empty(); toVisit.pop_front()) {
        const auto& [bundle, chain] = toVisit.front();
        const auto needs = dependencies.find(bundle);
        if (needs == dependencies.end()) {
            continue;
        }
        for (const auto& [needed, cause] : needs->second) {
            if (needed == _Downloaded) {
                errors.push_back(Format("{0}: \"{1}\" would be opened before it is downloaded, through {2}", cause,
                                        _Downloaded, chain));
            } else if (reached.insert(needed).second) {
                // Only a bundle not reached before is queued, so cycles end.
                toVisit.emplace_back(needed, Format("{0} > {1} ({2})", chain, needed, cause));
            }
        }
    }
    return errors;
}

} // namespace Engine

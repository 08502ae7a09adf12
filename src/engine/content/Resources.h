#pragma once

#include "engine/content/AsyncOperation.h"

#include <optional>

namespace Engine {

class AssetBundle;

/// The assets that are built into the program. A name is a path below "Resources/" without its extension.
namespace Resources {

inline constexpr std::string_view BundleName = "resources";

/// Empty when there is no such asset of that class.
Ref<Object> Load(std::string_view name, const TypeInfo& type);
Shared<AsyncOperation> LoadAsync(std::string name, const TypeInfo& type);

template <class T>
Ref<T> Load(std::string_view name) {
    return Load(name, T::StaticType()).template As<T>();
}

std::optional<std::string> LoadText(std::string_view name);

/// Ends in the next frame and frees nothing: handles are weak, so an asset lives as long as its bundle is open.
Shared<AsyncOperation> UnloadUnusedAssets();

/// The bundle of the built-in assets, opened on first use; empty when the program has none.
Shared<AssetBundle> Bundle();

} // namespace Resources
} // namespace Engine

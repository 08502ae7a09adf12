#pragma once

#include "engine/core/Delegate.h"
#include "framework/Vantreel.h"
#include "framework/util/TransformUtils.h"

namespace Engine {
class Sprite;
}

/// Reaches the widgets below a transform by name, whatever its case. A widget that is not there is passed over.
namespace Vantreel::UIUtility {

template <class T>
Ref<T> GetWidget(Ref<Transform> transform, std::string_view name) {
    const Ref<Transform> child = TransformUtils::FindChildRecursive(transform, name);
    return child ? child->GetComponent<T>() : nullptr;
}

void ConnectButtonClick(Ref<Transform> transform, std::string_view name, Callback<void()> action);
void SetImageValue(Ref<Transform> transform, std::string_view name, Ref<Sprite> sprite);
void SetTextValue(Ref<Transform> transform, std::string_view name, std::string_view text);
void SetToggleValue(Ref<Transform> transform, std::string_view name, bool isOn);
bool GetToggleValue(Ref<Transform> transform, std::string_view name, bool defaultValue);

} // namespace Vantreel::UIUtility

#pragma once

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "support/EngineTest.h"
#include "support/TestFinger.h"

namespace Engine {

/// A 1000 x 600 screen with an event system and one overlay canvas, on which a unit is a pixel.
class UiFixture : public EngineTest {
protected:
    UiFixture() {
        Screen::SetResolution(1000, 600);
        SceneObject::Create("Events")->AddComponent<EventSystem>();
        Root = AddCanvas();
    }

    static Ref<Canvas> AddCanvas() {
        return SceneObject::Create("Canvas")->AddComponent<GraphicRaycaster>()->GetComponent<Canvas>();
    }

    /// A new child of `parent` with the components listed; gives the first.
    template <class First = RectTransform, class... Others, class Parent>
    static Ref<First> Add(const Ref<Parent>& parent, std::string_view rect = "center") {
        const Ref<SceneObject> object = SceneObject::Create(std::string(rect), parent->GetTransform());
        object->AddComponent<RectTransform>()->SetPlacement(RectPlacement::Parse(rect));
        const Ref<First> first = object->GetOrAddComponent<First>();
        (object->AddComponent<Others>(), ...);
        return first;
    }

    /// In whole pixels.
    template <class T>
    static Rect OnScreen(const Ref<T>& component) {
        const Rect rect = RectUtility::ScreenRect(*RectTransformOf(*component));
        return {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)};
    }

    /// Shows the canvas through a camera that stands askew, with two canvas units to a pixel.
    Ref<Camera> UseCameraAndScaler() const {
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPositionAndRotation({3, 4, 5}, Quaternion::Euler(20, 30, 0));
        Root->SetRenderMode(ERenderMode::ScreenSpaceCamera);
        Root->SetWorldCamera(camera);
        Root->GetSceneObject().AddComponent<CanvasScaler>()->SetSettings({.ReferenceResolution = {2000, 1000}});
        return camera;
    }

    Ref<Canvas> Root;
};

inline void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.ToString();
}

} // namespace Engine

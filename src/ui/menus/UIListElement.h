#pragma once

#include "ui/menus/UIBase.h"

namespace Vantreel {

class ITransitionHandler;

/// One entry of a `UIList`, whatever its model.
class UIListElementBase : public UIBase {
    REFLECTED(UIListElementBase, UIBase);

public:
    /// Only those on the element's own object count.
    bool HasTransitionHandlers() const { return !_TransitionHandlers.empty(); }
    bool IsTransitioning() const;

    /// Releases the sprites and models that the element has loaded.
    virtual void UnloadAssets() {}

protected:
    void WhenCreated() override;

private:
    std::vector<Ref<ITransitionHandler>> _TransitionHandlers;
};

/// A list entry that is filled from a model. Entries are reused, so `SetModel` writes everything that can differ.
template <class ModelType>
class UIListElement : public UIListElementBase {
    REFLECTED_TEMPLATE(UIListElement, UIListElementBase) {}

public:
    void SetModelFromList(const ModelType& model) { SetModel(model); }

protected:
    virtual void SetModel(const ModelType& model) = 0;
};

} // namespace Vantreel

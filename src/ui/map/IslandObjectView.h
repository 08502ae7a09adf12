#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"
#include "metagame/island/IslandObjects.h"

namespace Engine {
class Material;
struct Shader;
} // namespace Engine

namespace Vantreel {

class IslandObjectMessage;

/// What the map shows for one island object: it binds the view to its object, selects it on a tap, outlines the
/// selected model, shows a bubble for other players' messages on it, and removes itself once a redraw no longer needs
/// it.
class IslandObjectView : public SceneBehaviour {
    REFLECTED(IslandObjectView, SceneBehaviour);

public:
    /// The outline copies of one of the models' materials, shared by name among all views.
    struct MatrialBinding {
        Ref<Material> Original;
        /// On the outline shader, with the colour of unselected objects.
        Ref<Material> Default;
        Ref<Material> Selected;
        const Shader* OutlineShader = nullptr;
    };

    static inline std::vector<MatrialBinding> Materials;
    /// Destroys the shared outline copies.
    static void ClearMaterials();

    /// The model; it carries a nested template whose copy holds the renderers.
    Ref<Transform> ModelTransform;
    /// The last redraw did not reuse the view.
    bool MarkedForCleanup = false;
    /// The first unread message of another player on this object.
    std::optional<IslandMessage> OldestRelevantMessage;

    /// Called once, right after the view was made.
    virtual void InitWithIslandObject(const Shared<BaseIslandObject>& islandObject);
    /// Called by every redraw that keeps the view.
    virtual void SetIslandObject(const Shared<BaseIslandObject>& islandObject);
    virtual void LinkLocationObject(Ref<Transform> location);
    /// Makes the view the current island's selection.
    virtual void Select();
    virtual void Selected();
    virtual void Deselected();
    virtual bool IsVisible() const;
    virtual bool BelongsToIslandObject(const Transform& tr) const;
    /// Destroys the view when it should go, and says whether it did.
    virtual bool CleanUp(bool immediate);
    virtual void UpdateMessageUI();
    virtual void UpdateDirty();
    virtual void UpdateRegular();

    const Shared<BaseIslandObject>& IslandObject() const { return _IslandObject; }
    /// None when unbound.
    std::optional<std::string> ObjectID() const;
    std::optional<std::string> LocationID() const;
    bool IsSelected() const;
    /// Marked, and no redraw of the current island runs.
    bool ShouldCleanup() const;
    void SetDirty() { _IsDirty = true; }
    bool HasRelatedMessages() const { return _HasRelatedMessages; }
    /// The player has left more than two messages on this object.
    bool MaxMessageLimitReached() const;
    /// Selects the view two frame ends later, unless the selection changed meanwhile.
    Routine DelayedSelect();
    /// Gives the model its outline copies.
    void InitMaterial(Ref<Transform> model);

protected:
    void WhenUpdated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// The swaps of selection, deselection and restoring.
    enum class EMaterialSwap { DefaultToSelected, SelectedToDefault, DefaultToOriginal };
    void SwapMaterials(EMaterialSwap swap);
    void RemoveMessageUI();

    Vector3 _InitialModelTransformScale{1, 1, 1};
    /// The collider whose tap selects the view; set by the derived views.
    Ref<Transform> _ColliderTr;
    Ref<IslandObjectMessage> _MessageUI;
    bool _HasRelatedMessages = false;
    bool _IsDirty = false;
    Shared<BaseIslandObject> _IslandObject;

private:
    std::vector<IslandMessage> RelevantMessages() const;
};

} // namespace Vantreel

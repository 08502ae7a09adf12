/*
 * Runs, preloads and lists trees of operations. `Send` passes an operation to the dispatcher,
 * which comes back through `DispatcherApply` to the virtual `Apply`; a list's `Apply` sends its
 * entries the same way. Preloading and listing both descend through `GetChildOperations`, and both
 * guard against shared or circular children.
 */
#include "game/operations/OperationConfig.h"

#include "game/operations/OperationDispatcher.h"

namespace Vantreel {

namespace {

/// Lasts for one `Preload` call. Calls inside it, also through templates and skills, belong to the same walk.
class PreloadWalk {
public:
    // Only the outermost call starts a new walk. Ids begin at 1, so an operation whose
    // `_LastPreloadWalk` is still 0 counts as unvisited.
    PreloadWalk() {
        if (_Depth++ == 0) {
            ++_Id;
        }
    }
    ~PreloadWalk() { --_Depth; }

    int Id() const { return _Id; }

private:
    static inline int _Depth = 0;
    static inline int _Id = 0;
};

} // namespace

REFLECT(OperationConfig, type) {
    type.FIELD(Enabled);
}

void OperationConfig::DispatcherApply(const OperationContext& context) {
    if (!Enabled || !context.Self()) {
        return;
    }
    try {
        Apply(context);
    } catch (const std::exception& error) {
        // The error stops here, so the remaining entries of a list that sent this operation still
        // run.
        DebugOnError(*this, error);
    }
}

void OperationConfig::Preload() {
    const PreloadWalk walk;
    // The id is stored before the descent, so a tree that leads back here ends instead of
    // recursing forever.
    if (std::exchange(_LastPreloadWalk, walk.Id()) != walk.Id()) {
        OnPreload();
    }
}

void OperationConfig::OnPreload() {
    List children;
    GetChildOperations(children);
    std::ranges::for_each(children, OperationConfigStatics::Preload);
}

OperationConfig::List OperationConfig::GetAllOperations() {
    List result;
    AppendAllOperations(result);
    return result;
}

void OperationConfig::AppendAllOperations(List& result) {
    // Also stops cycles. A list A with the entries B, C, B gives A, B, C.
    if (std::ranges::find(result, Ref(this)) != result.end()) {
        return;
    }
    result.emplace_back(this);

    List children;
    GetChildOperations(children);
    for (const Ref<OperationConfig>& child : children) {
        if (child) {
            child->AppendAllOperations(result);
        }
    }
}

OperationConfig::List OperationConfig::GetAllOperationsOfType(const TypeInfo& type) {
    List result = GetAllOperations();
    std::erase_if(result, [&](const Ref<OperationConfig>& operation) { return !operation->GetType().IsA(type); });
    return result;
}

REFLECT(OperationList, type) {
    type.FIELD(Operations).Formerly("$value");
}

void OperationList::GetChildOperations(List& result) const {
    result.insert(result.end(), Operations.begin(), Operations.end());
}

// Order holds only within a bucket: a queued entry followed by an immediate one is applied after
// it, in the dispatcher's update.
void OperationList::Apply(const OperationContext& context) {
    for (const Ref<OperationConfig>& operation : Operations) {
        OperationConfigStatics::Send(operation, context);
    }
}

void OperationConfigStatics::Send(Ref<OperationConfig> operation, const OperationContext& context) {
    if (!operation) {
        return;
    }
    // There is no dispatcher any more while the application quits.
    if (const Ref<OperationDispatcher> dispatcher = OperationDispatcher::Instance()) {
        dispatcher->Send(operation, context);
    }
}

void OperationConfigStatics::Preload(Ref<OperationConfig> operation) {
    if (operation) {
        operation->Preload();
    }
}

} // namespace Vantreel

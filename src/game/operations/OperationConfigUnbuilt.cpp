#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

REFLECT(OperationConfig, type) {}

[[gnu::weak]] void OperationConfig::DispatcherApply(const OperationContext&) {
    NotBuiltYet("OperationConfig::DispatcherApply");
}

[[gnu::weak]] void OperationConfig::Preload() {
    NotBuiltYet("OperationConfig::Preload");
}

[[gnu::weak]] auto OperationConfig::GetAllOperations() -> List {
    NotBuiltYet("OperationConfig::GetAllOperations");
    return {};
}

// Appends nothing, not even this operation.
[[gnu::weak]] void OperationConfig::AppendAllOperations(List&) {
    NotBuiltYet("OperationConfig::AppendAllOperations");
}

[[gnu::weak]] auto OperationConfig::GetAllOperationsOfType(const TypeInfo&) -> List {
    NotBuiltYet("OperationConfig::GetAllOperationsOfType");
    return {};
}

[[gnu::weak]] void OperationConfig::OnPreload() {
    NotBuiltYet("OperationConfig::OnPreload");
}

REFLECT(OperationList, type) {}

[[gnu::weak]] void OperationList::GetChildOperations(List&) const {
    NotBuiltYet("OperationList::GetChildOperations");
}

[[gnu::weak]] void OperationList::Apply(const OperationContext&) {
    NotBuiltYet("OperationList::Apply");
}

// The operation is neither applied nor queued.
[[gnu::weak]] void OperationConfigStatics::Send(Ref<OperationConfig>, const OperationContext&) {
    NotBuiltYet("OperationConfigStatics::Send");
}

[[gnu::weak]] void OperationConfigStatics::Preload(Ref<OperationConfig>) {
    NotBuiltYet("OperationConfigStatics::Preload");
}

} // namespace Vantreel

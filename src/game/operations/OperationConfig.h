#pragma once

#include "framework/core/Hooks.h"
#include "game/operations/OperationContext.h"

namespace Vantreel {

/// When the dispatcher applies an operation: inside the sender's call, or in its next update, status jobs first.
ENUM(JobBucket, None, Default, Status, ApplyImmediately);

/// One gameplay effect, as a shared data asset. Designers nest operations into trees, and code runs them with
/// `OperationConfigStatics::Send`.
class OperationConfig : public DataAsset, public IDataAssetUnloadingSceneHandler {
    REFLECTED(OperationConfig, DataAsset);

public:
    using List = std::vector<Ref<OperationConfig>>;

    bool Enabled = true;

    /// Hears the errors that `DispatcherApply` drops. For tests and debugging.
    static inline Delegate<void(const OperationConfig&, const std::exception&)> DebugOnError;

    virtual JobBucket GetBucket() const { return JobBucket::Default; }
    /// Skips a disabled operation and a context without `Self`. An error ends the operation without a log line.
    void DispatcherApply(const OperationContext& context);
    /// Loads what the tree needs before its first use, visiting each operation once.
    void Preload();

    /// Appends the direct children, missing ones included.
    virtual void GetChildOperations(List& /*result*/) const {}
    /// This operation and all below it, depth first and each once.
    List GetAllOperations();
    /// The same, but appends only those that are not in `result` yet.
    void AppendAllOperations(List& result);
    List GetAllOperationsOfType(const TypeInfo& type);
    template <class T>
    std::vector<Ref<T>> GetAllOperationsOfType() {
        return OfType<T>(GetAllOperations());
    }

    void OnDataAssetUnloadingScene() override {}

protected:
    virtual void Apply(const OperationContext& context) = 0;
    /// Preloads the children unless it is overridden.
    virtual void OnPreload();

    template <class T>
    static std::vector<Ref<T>> OfType(const List& operations) {
        std::vector<Ref<T>> matches;
        for (const Ref<OperationConfig>& operation : operations) {
            if (const Ref<T> match = operation.As<T>()) {
                matches.push_back(match);
            }
        }
        return matches;
    }

private:
    int _LastPreloadWalk = 0;
};

/// Sends its operations in order. Content may write it as just the list.
class OperationList final : public OperationConfig {
    REFLECTED(OperationList, OperationConfig);

public:
    List Operations;

    void Add(Ref<OperationConfig> operation) { Operations.push_back(operation); }
    /// These two look at the direct entries only.
    template <class T>
    std::vector<Ref<T>> GetOperationsOfType() const {
        return OfType<T>(Operations);
    }
    template <class T>
    Ref<T> GetFirstOperationOfType() const {
        const auto matches = GetOperationsOfType<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }
    void GetChildOperations(List& result) const override;

private:
    void Apply(const OperationContext& context) override;
};

/// What may be done with an operation that may be missing.
namespace OperationConfigStatics {

/// The one way to run an operation.
void Send(Ref<OperationConfig> operation, const OperationContext& context);
void Preload(Ref<OperationConfig> operation);

} // namespace OperationConfigStatics

} // namespace Vantreel

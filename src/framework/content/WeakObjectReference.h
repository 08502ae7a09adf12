#pragma once

#include "framework/types/ObjectRegistry.h"

namespace Vantreel {

/// Refers to a registered object by its handle, and reads as empty once that has left the registry.
template <class T>
class WeakObjectReference {
public:
    WeakObjectReference() = default;
    WeakObjectReference(ObjectHandle<T> handle, Ref<T> reference) : _Handle(handle), _Reference(reference) {}

    ObjectHandle<T> Handle() const { return _Handle; }

    Ref<T> Reference() const {
        CheckReference();
        return _Reference;
    }

    /// Asks the registry anew; true when the object is still there.
    bool CheckReference() const {
        _Reference = ObjectRegistry<T>::Instance()[_Handle];
        return static_cast<bool>(_Reference);
    }

    /// Says only that the handle was issued.
    bool IsHandleValid() const { return _Handle.IsValid(); }
    bool IsReferenceValid() const { return CheckReference(); }

    void Reset(ObjectHandle<T> handle = {}) { *this = WeakObjectReference(handle, nullptr); }

    /// Compares the handles and the objects last found under them.
    bool operator==(const WeakObjectReference& other) const = default;
    bool operator==(ObjectHandle<T> handle) const { return _Handle == handle; }

private:
    ObjectHandle<T> _Handle;
    mutable Ref<T> _Reference;
};

} // namespace Vantreel

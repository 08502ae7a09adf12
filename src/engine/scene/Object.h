#pragma once

#include "engine/core/ObjectStorage.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflect.h"

#include <string>
#include <vector>

namespace Engine {

/// The base of scene objects, components and data assets: the things that the engine owns and a `Ref` names.
/// They are made by `SceneObject::Create`, `AddComponent`, `DataAsset::Create` and `Instantiate`, and end by `Destroy`.
/// Main thread only.
class Object : public Trackable {
    ENGINE_REFLECTION_MEMBERS(Object, void);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }

    /// The whole object, as the type registry addresses it.
    void* Address() { return dynamic_cast<void*>(this); }
    const void* Address() const { return dynamic_cast<const void*>(this); }

    /// Unique and above 0; later objects have higher ones.
    int InstanceId() const { return _InstanceId; }

    /// A component has the name of its scene object.
    virtual const std::string& Name() const { return _Name; }
    virtual void SetName(std::string name) { _Name = std::move(name); }

    /// "Name (Class)".
    virtual std::string ToString() const;

    /// Its destruction hooks have run; handles to it test as missing.
    bool IsDestroyed() const { return !GetLifeline().IsAlive(); }

    /// `Destroy` was called on it; it serves on until the end of the frame.
    bool IsDoomed() const { return _Fate != EFate::Alive; }

    /// Calls a handler that the class has registered. One without a parameter ignores the argument.
    /// False when there is no such handler; an argument of the wrong type throws `InvalidCastError`.
    bool CallHandler(std::string_view name) { return CallHandler(name, nullptr, nullptr); }
    bool CallHandler(std::string_view name, const std::type_info* argumentType, void* argument);

    template <class Argument>
    bool CallHandler(std::string_view name, Argument&& argument) {
        return CallHandler(name, &typeid(Argument), const_cast<std::remove_cvref_t<Argument>*>(&argument));
    }

    /// Objects in memory, destroyed or not.
    static int LiveCount();

    // Objects lie in the engine's own storage, side by side in the order in which they were made.
    static void* operator new(std::size_t bytes) { return ObjectStorage::Allocate(bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return ::operator new(bytes, alignment);
    }
    static void operator delete(void* memory, std::size_t bytes) noexcept { ObjectStorage::Free(memory, bytes); }
    static void operator delete(void* memory, std::size_t bytes, std::align_val_t alignment) noexcept {
        ::operator delete(memory, bytes, alignment);
    }

protected:
    Object();
    ~Object() override;

    /// A bare instance of a class derived from `base`.
    static Object& Construct(const TypeInfo& type, const TypeInfo& base);

    /// Its destruction hooks are running or have run.
    bool IsDying() const { return _Fate == EFate::Dying; }

private:
    friend class Destruction;
    friend class ObjectPin;

    enum class EFate : std::uint8_t { Alive, Doomed, Dying };

    static void DescribeType(TypeBuilder<Object>& type);

    /// The object is about to die: adds what is destroyed together with it.
    virtual void CollectDependents(std::vector<Object*>&) {}
    /// The three stages of destruction. Each is done for all objects that go together before the next begins.
    virtual void RunDisableHooks() {}
    virtual void RunDestroyHooks() {}
    virtual void Unlink() {}

    std::string _Name;
    int _InstanceId;
    mutable int _Pins = 0;
    EFate _Fate = EFate::Alive;
};

/// Keeps an object's memory valid, also after it was destroyed. A member routine holds one on its object.
class ObjectPin {
public:
    ObjectPin() = default;
    explicit ObjectPin(const Object& object) : _Object(&object) { ++_Object->_Pins; }
    ObjectPin(const ObjectPin&) = delete;
    ObjectPin& operator=(const ObjectPin&) = delete;
    ~ObjectPin() { Release(); }

    void Release();

private:
    const Object* _Object = nullptr;
};

/// Destroys an object at the end of the frame; a scene object takes its components and children along.
/// A missing or already doomed object is ignored.
void Destroy(Ref<Object> object);

/// The same after `seconds` of game time.
void Destroy(Ref<Object> object, float seconds);

/// Runs the destruction hooks now, after which handles test as missing. The memory still stays until the frame's end.
void DestroyImmediate(Ref<Object> object);

/// `object` as a `T`, or null. `T` is a class or an interface.
template <class T>
T* ObjectCast(Object* object) {
    if constexpr (Reflected<T>) {
        return object && object->GetType().IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

/// Says which objects a search is looking for, so that the search itself need not be a template.
class TypeFilter {
public:
    TypeFilter(const TypeInfo& type) : _Type(&type) {}

    template <class T>
    static TypeFilter Of() {
        if constexpr (Reflected<T>) {
            return T::StaticType();
        } else {
            return TypeFilter([](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
        }
    }

    bool Accepts(const Object& object) const { return _Type ? object.GetType().IsA(*_Type) : _Test(object); }

private:
    explicit TypeFilter(bool (*test)(const Object&)) : _Test(test) {}

    const TypeInfo* _Type = nullptr;
    bool (*_Test)(const Object&) = nullptr;
};

/// Typed handles to what a search has found.
template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<Object*>& objects) {
    std::vector<Ref<T>> refs;
    refs.reserve(objects.size());
    for (Object* object : objects) {
        refs.push_back(ObjectCast<T>(object));
    }
    return refs;
}

} // namespace Engine

#pragma once

#include "engine/core/Enum.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Object;
class TypeInfo;
struct ValueType;

/// The hooks that are called every frame. A component is only in the lists of those that its class overrides.
FLAGS(EFrameHooks, None = 0, FixedUpdate = 1, Update = 2, LateUpdate = 4);

/// One authored member of a class.
struct FieldInfo {
    /// Fills in the value that it is given.
    using Filler = std::function<void(void* value)>;

    std::string_view Name;
    std::vector<std::string_view> FormerNames;
    const ValueType* Type = nullptr;
    /// Of a stored field, its place in the instance; of a shorthand, the place of the class that declares it.
    std::ptrdiff_t Offset = 0;
    /// Only a shorthand has one: it has no storage, and passes what content gives on to a setter.
    std::function<void(void* declarer, const Filler&)> Setter;
    /// Content may give it no number below 0, nor, when it is a list or an optional, any inside it.
    bool IsNotNegative = false;
    /// Content that gives it, a list, gives at least one item.
    bool IsNotEmpty = false;
    /// Of a text field: the class among whose assets no two may give it the same text, other than the empty one.
    const TypeInfo* UniqueAmong = nullptr;

    bool IsStored() const { return !Setter; }
    void* Address(void* instance) const { return static_cast<char*>(instance) + Offset; }
    const void* Address(const void* instance) const { return static_cast<const char*>(instance) + Offset; }

    /// Sets the member of `instance`, stored or not, to what `fill` writes.
    void Write(void* instance, const Filler& fill) const;
};

/// A method that content or a message can call by name.
struct HandlerInfo {
    std::string_view Name;
    /// The one parameter's type without `const` or `&`; null when there is none.
    const std::type_info* Parameter = nullptr;
    std::function<void(Object& target, void* argument)> Invoke;
};

/// What the engine knows of a class: enough to create it by name, load it, copy it and call its handlers.
/// An "instance" below is the address of the whole object (`Object::Address`).
class TypeInfo {
public:
    /// By simple name ("Lantern") or full name ("Vantreel.Lantern"); null when no such class is registered.
    static const TypeInfo* Find(std::string_view name);

    /// Every registered class, sorted by name.
    static std::vector<const TypeInfo*> All();

    std::string_view Name() const { return _Name; }
    std::string_view FullName() const { return _FullName; }
    const TypeInfo* Base() const { return _Ancestors.size() > 1 ? _Ancestors[_Ancestors.size() - 2] : nullptr; }

    /// The same class, or one derived from it.
    bool IsA(const TypeInfo& other) const;

    /// Inherited ones first.
    std::span<const FieldInfo> Fields() const { return _Fields; }
    std::span<const HandlerInfo> Handlers() const { return _Handlers; }

    /// Also by a former name, and with or without the underscore of a private field.
    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;

    /// Runs the class's after-load hooks, base class first. Those of nested values are run by whoever fills them.
    void RunAfterLoad(void* instance) const;
    /// Runs the class's checks of values that content has given, base class first; they throw `FormatError`.
    void RunContentChecks(const void* instance) const;

    /// Components of a lower order get each hook earlier. 0 unless the class or a base says otherwise.
    int Order() const { return _Order; }
    EFrameHooks FrameHooks() const { return _FrameHooks; }

    /// Components that an object must have before it gets one of this class.
    std::span<const TypeInfo& (*const)()> Requirements() const { return _Requirements; }

    bool CanCreate() const { return _Create != nullptr; }

private:
    friend class Object;
    friend class TypeBuilderBase;

    struct AfterLoadHook {
        std::ptrdiff_t Offset;
        std::function<void(void*)> Run;
    };

    struct ContentCheck {
        std::ptrdiff_t Offset;
        std::function<void(const void*)> Run;
    };

    std::string _Name;
    std::string _FullName;
    /// From the root class down to this one.
    std::vector<const TypeInfo*> _Ancestors;
    std::vector<FieldInfo> _Fields;
    std::vector<HandlerInfo> _Handlers;
    std::vector<AfterLoadHook> _AfterLoad;
    std::vector<ContentCheck> _ContentChecks;
    std::vector<const TypeInfo& (*)()> _Requirements;
    Object* (*_Create)() = nullptr;
    int _Order = 0;
    EFrameHooks _FrameHooks = EFrameHooks::None;
};

/// A class that has a `REFLECTED` line of its own.
template <class T>
concept Reflected = std::is_same_v<typename T::Self, std::remove_const_t<T>>;

} // namespace Engine

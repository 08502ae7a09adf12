#pragma once

#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueType.h"

#include <bit>

/// First line of every component and data asset class. The class's .cpp then has one `REFLECT`.
#define REFLECTED(Class, ...)                                                                                          \
    ENGINE_REFLECTION_MEMBERS(Class, __VA_ARGS__);                                                                     \
    static const ::Engine::TypeInfo& StaticType();                                                                     \
    const ::Engine::TypeInfo& GetType() const override {                                                               \
        return StaticType();                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static void DescribeType(::Engine::TypeBuilder<Class>& type)

/// The same for a class template, which cannot be created by name. Its description follows at once:
///
///     REFLECTED_TEMPLATE(Gauge, SceneBehaviour) { type.FIELD(Value); }
#define REFLECTED_TEMPLATE(Class, ...)                                                                                 \
    ENGINE_REFLECTION_MEMBERS(Class, __VA_ARGS__);                                                                     \
    ENGINE_INLINE_STATIC_TYPE(Class)                                                                                   \
    const ::Engine::TypeInfo& GetType() const override {                                                               \
        return StaticType();                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    static void DescribeType([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)

/// First line of a plain struct that is a field of something else, with its reflected base if it has one.
/// The struct stays an aggregate, and what follows is public. Its .cpp has one `REFLECT`.
#define REFLECTED_VALUE(Class, ...)                                                                                    \
    ENGINE_REFLECTION_MEMBERS(Class, ::Engine::BaseOrVoid<__VA_ARGS__>);                                               \
    static const ::Engine::TypeInfo& StaticType();                                                                     \
    static void DescribeType(::Engine::TypeBuilder<Class>& type)

/// The same for a struct template, followed by its description.
#define REFLECTED_VALUE_TEMPLATE(Class, ...)                                                                           \
    ENGINE_REFLECTION_MEMBERS(Class, ::Engine::BaseOrVoid<__VA_ARGS__>);                                               \
    ENGINE_INLINE_STATIC_TYPE(Class)                                                                                   \
    static void DescribeType([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)

/// Describes a class, once, at the top of its .cpp:
///
///     REFLECT(Lantern, type) {
///         type.FIELD(FlickerSeconds).FIELD(_Flame).Formerly("Light").HANDLER(EXTERN_Toggle);
///     }
#define REFLECT(Class, type)                                                                                           \
    const ::Engine::TypeInfo& Class::StaticType() {                                                                    \
        static const ::Engine::TypeInfo& info = ::Engine::TypeAccess::Build<Class>();                                  \
        return info;                                                                                                   \
    }                                                                                                                  \
    static const ::Engine::TypeRegistration ENGINE_UNIQUE_NAME(typeRegistration)(&Class::StaticType);                  \
    void Class::DescribeType([[maybe_unused]] ::Engine::TypeBuilder<Class>& type)

#define FIELD(member) Field(#member, &Self::member)
#define HANDLER(method) Handler(#method, &Self::method)

/// A name for a static object whose only purpose is to register something.
#define ENGINE_UNIQUE_NAME(prefix) ENGINE_JOIN(prefix, __COUNTER__)
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

#define ENGINE_REFLECTION_MEMBERS(Class, ...)                                                                          \
    friend struct ::Engine::TypeAccess;                                                                                \
                                                                                                                       \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = __VA_ARGS__

#define ENGINE_INLINE_STATIC_TYPE(Class)                                                                               \
    static const ::Engine::TypeInfo& StaticType() {                                                                    \
        static const ::Engine::TypeInfo& info = ::Engine::TypeAccess::Build<Class>();                                  \
        return info;                                                                                                   \
    }

namespace Engine {

class Component;

template <class Base = void>
using BaseOrVoid = Base;

/// Makes a class findable by name. It is described only when somebody asks for it.
struct TypeRegistration {
    explicit TypeRegistration(const TypeInfo& (*type)());
};

/// The part of `TypeBuilder` that does not depend on the class.
class TypeBuilderBase {
protected:
    friend struct TypeAccess;

    explicit TypeBuilderBase(const std::type_info& type);

    void Inherit(const TypeInfo& base, std::ptrdiff_t offset);
    void SetFactory(Object* (*create)());
    void SetFrameHooks(EFrameHooks hooks);
    void SetOrder(int order);
    void AddField(std::string_view name, const ValueType& type, std::ptrdiff_t offset);
    void AddShorthand(std::string_view name, const ValueType& type, decltype(FieldInfo::Setter) setter);
    void AddFormerName(std::string_view name);
    void MarkNotNegative();
    void MarkNotEmpty();
    void MarkUnique();
    void AddHandler(HandlerInfo handler);
    void AddAfterLoad(std::function<void(void*)> hook);
    void AddContentCheck(std::function<void(const void*)> check);
    void AddRequirement(const TypeInfo& (*type)());

    TypeInfo& _Type;
};

/// Collects the description of class `T`. Everything that its base class declares is inherited.
template <class T>
class TypeBuilder : public TypeBuilderBase {
public:
    TypeBuilder() : TypeBuilderBase(typeid(T)) {}

    /// A member that content sets and copies keep. Content names a private field without its underscore.
    template <class Value, class Class>
    TypeBuilder& Field(std::string_view name, Value Class::* member) {
        // The Itanium C++ ABI represents a pointer to a data member as its offset.
        AddField(name, ValueTypeOf<Value>, std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(member)));
        return *this;
    }

    /// Another name that content may use for the field before.
    TypeBuilder& Formerly(std::string_view name) {
        AddFormerName(name);
        return *this;
    }

    /// The field just described holds no negative number, such as a price or an amount: content that gives one fails.
    TypeBuilder& NotNegative() {
        MarkNotNegative();
        return *this;
    }

    /// The list just described has at least one item where content gives it, as a price list does.
    TypeBuilder& NotEmpty() {
        MarkNotEmpty();
        return *this;
    }

    /// The text field just described tells apart the assets of this class, and those derived from it, such as a
    /// product id: the packer refuses two that give it the same text. The empty text is not counted.
    TypeBuilder& Unique() {
        MarkUnique();
        return *this;
    }

    /// A name that content can set although nothing is stored under it: `setter` turns it into stored fields.
    template <class Class, class Parameter>
    TypeBuilder& Shorthand(std::string_view name, void (Class::*setter)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        AddShorthand(name, ValueTypeOf<Value>, [setter](void* declarer, const FieldInfo::Filler& fill) {
            Value value{};
            fill(&value);
            (static_cast<T*>(declarer)->*setter)(std::move(value));
        });
        return *this;
    }

    /// A method without parameters, or with one, that can be called by name.
    template <class R, class Class, class... Parameter>
    TypeBuilder& Handler(std::string_view name, R (Class::*method)(Parameter...)) {
        return AddTypedHandler<Parameter...>(name, method);
    }

    template <class R, class Class, class... Parameter>
    TypeBuilder& Handler(std::string_view name, R (Class::*method)(Parameter...) const) {
        return AddTypedHandler<Parameter...>(name, method);
    }

    /// Runs when the fields have been read from content or copied, before any other hook.
    template <class Class>
    TypeBuilder& AfterLoad(void (Class::*method)()) {
        AddAfterLoad([method](void* declarer) { (static_cast<T*>(declarer)->*method)(); });
        return *this;
    }

    /// Runs when content has given the fields, also when packing, to refuse values that cannot go together. It throws
    /// `FormatError`, whose text begins with the field that it names.
    template <class Class>
    TypeBuilder& ContentCheck(void (Class::*method)() const) {
        AddContentCheck([method](const void* declarer) { (static_cast<const T*>(declarer)->*method)(); });
        return *this;
    }

    /// See `TypeInfo::Order`.
    TypeBuilder& Order(int order) {
        SetOrder(order);
        return *this;
    }

    /// A component that is added first when the object has none.
    template <class Other>
    TypeBuilder& Requires() {
        AddRequirement(&Other::StaticType);
        return *this;
    }

private:
    template <class... Parameter, class Method>
    TypeBuilder& AddTypedHandler(std::string_view name, Method method) {
        static_assert(sizeof...(Parameter) <= 1, "A handler takes at most one argument");
        HandlerInfo handler{.Name = name};
        ((handler.Parameter = &typeid(std::remove_cvref_t<Parameter>)), ...);
        handler.Invoke = [method](Object& target, [[maybe_unused]] void* argument) {
            static_cast<void>(
                (static_cast<T&>(target).*method)(*static_cast<std::remove_cvref_t<Parameter>*>(argument)...));
        };
        AddHandler(std::move(handler));
        return *this;
    }
};

/// The friend through which the registry reaches a class's private description, constructor and hooks.
struct TypeAccess {
    template <class T>
    static const TypeInfo& Build() {
        using Base = typename T::Super;
        TypeBuilder<T> builder;
        if constexpr (!std::is_void_v<Base>) {
            const auto startOfBase = std::bit_cast<char Base::Self::*>(std::ptrdiff_t{0});
            builder.Inherit(Base::StaticType(), std::bit_cast<std::ptrdiff_t>(static_cast<char T::*>(startOfBase)));
        }
        if constexpr (std::is_base_of_v<Object, T> && requires { new T(); }) {
            builder.SetFactory([]() -> Object* { return new T(); });
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            builder.SetFrameHooks(FrameHooksOf<T>());
        }
        T::DescribeType(builder);
        return builder._Type;
    }

private:
    /// A hook is not overridden exactly when naming it in `T` finds the one of `Component`.
    template <class T>
    static constexpr EFrameHooks FrameHooksOf() {
        using Inherited = void (Component::*)();
        EFrameHooks hooks = EFrameHooks::None;
        if (!requires { requires std::is_same_v<decltype(&T::WhenFixedUpdated), Inherited>; }) {
            hooks |= EFrameHooks::FixedUpdate;
        }
        if (!requires { requires std::is_same_v<decltype(&T::WhenUpdated), Inherited>; }) {
            hooks |= EFrameHooks::Update;
        }
        if (!requires { requires std::is_same_v<decltype(&T::WhenLateUpdated), Inherited>; }) {
            hooks |= EFrameHooks::LateUpdate;
        }
        return hooks;
    }
};

} // namespace Engine

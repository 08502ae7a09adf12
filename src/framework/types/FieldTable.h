#pragma once

#include "engine/scene/Object.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The way from a root type down to one of its fields, through nested values, optionals and references.
/// A root is an instance of that type, or null.
class FieldPath {
public:
    using Predicate = std::function<bool(const FieldInfo&)>;

    /// From a field of the root type down to the field itself.
    std::vector<const FieldInfo*> FieldParentChain;

    /// Depth first, in order of declaration: the authored fields that both predicates accept, entering those that
    /// `searchPredicate` accepts. At `maxDepth` 0 only the type's own fields are looked at.
    static std::vector<FieldPath> SearchFields(const TypeInfo& type, const Predicate& searchPredicate,
                                               const Predicate& addPredicate, int maxDepth);

    const FieldInfo& Field() const { return *FieldParentChain.back(); }

    /// Nothing on the way to the field is missing.
    template <class Root>
    bool IsAvailable(const Root* root) const {
        return Locate(PlaceOf(root)) != nullptr;
    }

    /// None when it is not available. Like `SetValue`, throws `InvalidCastError` unless `Value` is the field's type.
    template <class Value, class Root>
    std::optional<Value> GetValue(const Root* root) const {
        CheckType(ValueTypeOf<Value>);
        const auto* field = static_cast<const Value*>(Locate(PlaceOf(root)));
        return field ? std::optional<Value>(*field) : std::nullopt;
    }

    template <class Value, class Root>
    bool SetValue(Root* root, const Value& value) const {
        CheckType(ValueTypeOf<Value>);
        auto* field = static_cast<Value*>(Locate(PlaceOf(root)));
        if (field) {
            *field = value;
        }
        return field != nullptr;
    }

private:
    /// A whole instance and its exact class.
    struct Place {
        const TypeInfo* Type = nullptr;
        void* Instance = nullptr;
    };

    template <class Root>
    static Place PlaceOf(const Root* root) {
        if constexpr (std::is_base_of_v<Object, Root>) {
            return root ? Place{&root->GetType(), const_cast<void*>(root->Address())} : Place{};
        } else {
            return {&Root::StaticType(), const_cast<Root*>(root)};
        }
    }

    static Place Enter(const ValueType& type, void* value);
    void* Locate(Place root) const;
    void CheckType(const ValueType& type) const;
};

/// The fields that a search of a type has selected, each with room for its owner's data.
template <class T>
class FieldTable {
public:
    struct Item : FieldPath {
        T UserData{};
    };

    std::vector<Item> Fields;

    FieldTable(const TypeInfo& type, const FieldPath::Predicate& searchPredicate,
               const FieldPath::Predicate& addPredicate, int maxDepth)
        : _Type(&type) {
        for (FieldPath& path : FieldPath::SearchFields(type, searchPredicate, addPredicate, maxDepth)) {
            Fields.push_back({std::move(path)});
        }
    }

    const TypeInfo& Type() const { return *_Type; }

private:
    const TypeInfo* _Type;
};

} // namespace Vantreel

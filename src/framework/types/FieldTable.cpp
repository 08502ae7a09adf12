/*
 * Searches the fields of a reflected type and later finds the same fields in an instance. The
 * search walks types alone and records each hit as the chain of fields leading to it. The lookup
 * follows such a chain through actual values, stepping into optionals and references on the way. A
 * type check guards the casts of the typed accessors, which get only an untyped address.
 */
#include "framework/types/FieldTable.h"

namespace Vantreel {
namespace {

/// Null for a type without fields of its own.
const TypeInfo* DeclaredClass(const ValueType& type) {
    if (type.Kind == ValueType::EKind::Optional) {
        return DeclaredClass(*type.Element);
    }
    return type.Class ? &type.Class() : nullptr;
}

struct FieldSearch {
    const FieldPath::Predicate& ShouldSearch;
    const FieldPath::Predicate& ShouldAdd;
    std::vector<const FieldInfo*> CurrentFieldChain;
    std::vector<FieldPath> Found;

    // The chain holds the fields from the root to the one being visited, so each is popped before
    // its sibling. The level limit also ends the descent into types that lead back to themselves.
    void Visit(const TypeInfo& type, int levelsLeft) {
        for (const FieldInfo& field : type.Fields()) {
            if (!field.IsStored() || !ShouldSearch(field)) {
                continue;
            }
            CurrentFieldChain.push_back(&field);
            if (ShouldAdd(field)) {
                Found.push_back({CurrentFieldChain});
            }
            // A field that `ShouldAdd` refused is still entered.
            if (const TypeInfo* inner = levelsLeft > 0 ? DeclaredClass(*field.Type) : nullptr) {
                Visit(*inner, levelsLeft - 1);
            }
            CurrentFieldChain.pop_back();
        }
    }
};

} // namespace

std::vector<FieldPath> FieldPath::SearchFields(const TypeInfo& type, const Predicate& searchPredicate,
                                               const Predicate& addPredicate, int maxDepth) {
    FieldSearch search{searchPredicate, addPredicate, {}, {}};
    search.Visit(type, maxDepth);
    return std::move(search.Found);
}

FieldPath::Place FieldPath::Enter(const ValueType& type, void* value) {
    switch (type.Kind) {
    case ValueType::EKind::Reference:
        return PlaceOf(type.GetReference(value));
    case ValueType::EKind::Optional:
        return type.Count(value) > 0 ? Enter(*type.Element, type.At(value, 0)) : Place{};
    default:
        return {DeclaredClass(type), value};
    }
}

void* FieldPath::Locate(Place owner) const {
    void* address = nullptr;
    for (const FieldInfo* declared : FieldParentChain) {
        // Checked only before a further step, so a chain that ends at a null reference or an empty
        // optional still yields the address of that field itself.
        if (!owner.Type || !owner.Instance) {
            return nullptr;
        }
        // In a derived class the same field may lie at another offset.
        const FieldInfo* field = owner.Type->FindField(declared->Name);
        if (!field || field->Type != declared->Type) {
            throw InvalidCastError(std::string(owner.Type->Name()) + " has no field " + std::string(declared->Name));
        }
        address = field->Address(owner.Instance);
        owner = Enter(*field->Type, address);
    }
    return address;
}

void FieldPath::CheckType(const ValueType& type) const {
    if (&type != Field().Type) {
        throw InvalidCastError("Field " + std::string(Field().Name) + " is of another type");
    }
}

} // namespace Vantreel

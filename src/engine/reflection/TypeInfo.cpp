#include "engine/reflection/TypeInfo.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/TypeName.h"
#include "engine/reflection/Reflect.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Engine {
namespace {

class Registry {
public:
    using Index = std::map<std::string_view, const TypeInfo*>;

    void Add(const TypeInfo& (*type)()) { _Unindexed.push_back(type); }

    const Index& ByName() {
        const std::scoped_lock lock(_Mutex);
        for (const auto describe : std::exchange(_Unindexed, {})) {
            AddToIndex(describe());
        }
        return _ByName;
    }

private:
    /// Plain values are reached through the fields that hold them, so their names need not be unique.
    void AddToIndex(const TypeInfo& type) {
        if (type.IsA(Object::StaticType()) && !_ByName.emplace(type.Name(), &type).second) {
            throw InvalidOperationError("Two classes are registered as " + std::string(type.Name()));
        }
    }

    std::mutex _Mutex;
    std::vector<const TypeInfo& (*)()> _Unindexed;
    Index _ByName;
};

std::string_view WithoutUnderscore(std::string_view name) {
    return name.starts_with('_') ? name.substr(1) : name;
}

} // namespace

void FieldInfo::Write(void* instance, const Filler& fill) const {
    if (IsStored()) {
        fill(Address(instance));
    } else {
        Setter(Address(instance), fill);
    }
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const Registry::Index& index = Immortal<Registry>().ByName();
    const auto entry = index.find(name.substr(name.rfind('.') + 1));
    if (entry == index.end()) {
        return nullptr;
    }
    return name == entry->second->Name() || name == entry->second->FullName() ? entry->second : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Immortal<Registry>().ByName()) {
        types.push_back(type);
    }
    return types;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    const size_t depth = other._Ancestors.size() - 1;
    return depth < _Ancestors.size() && _Ancestors[depth] == &other;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // From the back, so that a class's own member hides an inherited one.
    for (const FieldInfo& field : _Fields | std::views::reverse) {
        if (field.Name == WithoutUnderscore(name)) {
            return &field;
        }
    }
    for (const FieldInfo& field : _Fields | std::views::reverse) {
        if (std::ranges::count(field.FormerNames, WithoutUnderscore(name)) > 0) {
            return &field;
        }
    }
    return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
    const auto handler = std::ranges::find(_Handlers, name, &HandlerInfo::Name);
    return handler == _Handlers.end() ? nullptr : &*handler;
}

void TypeInfo::RunAfterLoad(void* instance) const {
    for (const AfterLoadHook& hook : _AfterLoad) {
        hook.Run(static_cast<char*>(instance) + hook.Offset);
    }
}

void TypeInfo::RunContentChecks(const void* instance) const {
    for (const ContentCheck& check : _ContentChecks) {
        check.Run(static_cast<const char*>(instance) + check.Offset);
    }
}

TypeRegistration::TypeRegistration(const TypeInfo& (*type)()) {
    Immortal<Registry>().Add(type);
}

TypeBuilderBase::TypeBuilderBase(const std::type_info& type) : _Type(*new TypeInfo()) {
    _Type._Name = SimpleTypeName(type);
    _Type._FullName = FullTypeName(type);
    _Type._Ancestors = {&_Type};
}

void TypeBuilderBase::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
    _Type._Ancestors.insert(_Type._Ancestors.begin(), base._Ancestors.begin(), base._Ancestors.end());
    _Type._Fields = base._Fields;
    _Type._Handlers = base._Handlers;
    _Type._AfterLoad = base._AfterLoad;
    _Type._ContentChecks = base._ContentChecks;
    _Type._Requirements = base._Requirements;
    _Type._Order = base._Order;
    for (FieldInfo& field : _Type._Fields) {
        field.Offset += offset;
    }
    for (TypeInfo::AfterLoadHook& hook : _Type._AfterLoad) {
        hook.Offset += offset;
    }
    for (TypeInfo::ContentCheck& check : _Type._ContentChecks) {
        check.Offset += offset;
    }
}

void TypeBuilderBase::SetFactory(Object* (*create)()) {
    _Type._Create = create;
}

void TypeBuilderBase::SetFrameHooks(EFrameHooks hooks) {
    _Type._FrameHooks = hooks;
}

void TypeBuilderBase::SetOrder(int order) {
    _Type._Order = order;
}

void TypeBuilderBase::AddField(std::string_view name, const ValueType& type, std::ptrdiff_t offset) {
    _Type._Fields.push_back({.Name = WithoutUnderscore(name), .Type = &type, .Offset = offset});
}

void TypeBuilderBase::AddShorthand(std::string_view name, const ValueType& type, decltype(FieldInfo::Setter) setter) {
    _Type._Fields.push_back({.Name = name, .Type = &type, .Setter = std::move(setter)});
}

void TypeBuilderBase::AddFormerName(std::string_view name) {
    _Type._Fields.back().FormerNames.push_back(WithoutUnderscore(name));
}

void TypeBuilderBase::MarkNotNegative() {
    _Type._Fields.back().IsNotNegative = true;
}

void TypeBuilderBase::MarkNotEmpty() {
    _Type._Fields.back().IsNotEmpty = true;
}

void TypeBuilderBase::MarkUnique() {
    _Type._Fields.back().UniqueAmong = &_Type;
}

void TypeBuilderBase::AddHandler(HandlerInfo handler) {
    std::erase_if(_Type._Handlers, [&](const HandlerInfo& inherited) { return inherited.Name == handler.Name; });
    _Type._Handlers.push_back(std::move(handler));
}

void TypeBuilderBase::AddAfterLoad(std::function<void(void*)> hook) {
    _Type._AfterLoad.push_back({0, std::move(hook)});
}

void TypeBuilderBase::AddContentCheck(std::function<void(const void*)> check) {
    _Type._ContentChecks.push_back({0, std::move(check)});
}

void TypeBuilderBase::AddRequirement(const TypeInfo& (*type)()) {
    _Type._Requirements.push_back(type);
}

} // namespace Engine

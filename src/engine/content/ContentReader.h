#pragma once

#include "engine/json/Json.h"
#include "engine/reflection/MathContent.h"
#include "engine/scene/Object.h"

namespace Engine {

class SceneObject;

/// Fills fields from content through the type registry. A type's own `ReadContent` gets one for the values inside it,
/// and reports a mistake by throwing any `Error`; the file and the place are added.
class ContentReader {
public:
    /// The field or shorthand that a component or embedded asset is given when content has a bare value for it.
    static constexpr std::string_view BareValueField = "$value";

    /// Reads anything that can be a field.
    template <class T>
    void Read(T& value, const Json& json) {
        Read(ValueTypeOf<T>, &value, json);
    }

    template <class T>
    T Read(const Json& json) {
        T value{};
        Read(value, json);
        return value;
    }

    void Read(const ValueType& type, void* value, const Json& json);

    /// Sets the members of `instance` that the object `json` names.
    void ReadFields(const TypeInfo& type, void* instance, const Json& json);

    /// The GUID of an asset that is referred to without being loaded. Throws when there is no such asset.
    virtual std::string GuidOf(const std::string& assetPath) = 0;

    /// The scene object on which the value is written; empty in a data asset. Every object and component of its file
    /// exists already, though their fields may not have been read.
    virtual Ref<SceneObject> CurrentObject() const = 0;

    /// A text that content gave to a field marked `Unique`.
    struct UniqueText {
        const FieldInfo* Field = nullptr;
        std::string Text;
        /// Where it was given, such as "ProductId".
        std::string Place;
    };

    /// In the order read. Whether another asset gives the same is for whoever reads them all to tell.
    const std::vector<UniqueText>& UniqueTexts() const { return _UniqueTexts; }

protected:
    explicit ContentReader(bool runsHooks) : _RunsHooks(runsHooks) {}
    ~ContentReader() = default;

    /// The object that a text, or the description of an embedded asset, stands for in a field of type `reference`.
    virtual Ref<Object> Resolve(const ValueType& reference, const Json& json) = 0;

    /// The way to the value being read, such as "Lantern.Flames[2]". A failure leaves it as it was then.
    std::string _Place;

private:
    void ReadEnum(const ValueType& type, void* value, const Json& json);
    void ReadList(const ValueType& type, void* value, const Json& json);
    void ReadStruct(const ValueType& type, void* value, const Json& json);
    void ReadReference(const ValueType& type, void* value, const Json& json);

    bool _RunsHooks;
    /// The field being read, or whose list or optional is being read; null outside any.
    const FieldInfo* _Field = nullptr;
    std::vector<UniqueText> _UniqueTexts;
};

} // namespace Engine

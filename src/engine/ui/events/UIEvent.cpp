/*
 * Reads the handler calls that content has wired to an event, and carries them out. For each
 * binding, a call finds the receiver, then looks at the handler's parameter to choose between the
 * authored argument, parsed to that type, and the event's own value. The bindings run in their
 * authored order.
 */
#include "engine/ui/events/UIEvent.h"

#include "engine/content/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

// The first component in order wins, whether or not it is enabled.
Object* FindHandlerOn(const SceneObject& object, std::string_view method) {
    const auto components = object.Components();
    const auto found = std::ranges::find_if(
        components, [&](const Component* component) { return component->GetType().FindHandler(method) != nullptr; });
    return found == components.end() ? nullptr : *found;
}

template <class T>
void CallWithParsed(Object& receiver, const EventBinding& binding, std::optional<T> argument) {
    // Text that does not parse throws before the receiver is called.
    if (!argument) {
        throw FormatError(binding.Method + " cannot take the argument \"" + *binding.Argument + "\"");
    }
    receiver.CallHandler(binding.Method, *argument);
}

// The binding must have an argument. A parameter that is not an int, float or bool gets the text
// as a string.
void CallWithArgument(Object& receiver, const EventBinding& binding, const std::type_info& parameter) {
    if (parameter == typeid(int)) {
        CallWithParsed(receiver, binding, Strings::TryParseInt(*binding.Argument));
    } else if (parameter == typeid(float)) {
        CallWithParsed(receiver, binding, Strings::TryParseFloat(*binding.Argument));
    } else if (parameter == typeid(bool)) {
        CallWithParsed(receiver, binding, Strings::TryParseBool(*binding.Argument));
    } else {
        CallWithParsed(receiver, binding, binding.Argument);
    }
}

} // namespace

REFLECT(EventBinding, type) {
    type.FIELD(Target).FIELD(Method).FIELD(Argument);
}

REFLECT(UIEventBase, type) {
    type.FIELD(Bindings);
}

bool EventBinding::ReadContent(const Json& json, ContentReader&) {
    // Anything but a string is turned down, with the fields left as they were.
    if (!json.IsString()) {
        return false;
    }
    const std::string& call = json.AsString();
    const std::size_t open = call.find('(');
    Method = call.substr(0, open);
    if (open != std::string::npos) {
        if (!call.ends_with(')')) {
            throw FormatError("The call \"" + call + "\" lacks its closing bracket");
        }
        // In "EXTERN_OnTab(2)" the bracket opens at 12 of 15 characters, so one character from 13
        // on is taken: "2". Empty brackets give an empty argument, which is not the same as none.
        Argument = call.substr(open + 1, call.size() - open - 2);
    }
    return true;
}

Ref<Object> EventBinding::FindReceiver(const Component& sender) const {
    // A scene object is asked itself before its components. Unlike a binding without a target, an
    // assigned one never searches the ancestors.
    if (const auto* object = ObjectCast<SceneObject>(Target.Get())) {
        return object->GetType().FindHandler(Method) ? Target.Get() : FindHandlerOn(*object, Method);
    }
    if (Target.WasAssigned()) {
        return Target && Target->GetType().FindHandler(Method) ? Target : nullptr;
    }
    for (const Transform* node = &sender.GetTransform(); node; node = node->Parent().Get()) {
        if (Object* receiver = FindHandlerOn(node->GetSceneObject(), Method)) {
            return receiver;
        }
    }
    return nullptr;
}

void EventBinding::Call(const Component& sender, const std::type_info* valueType, void* value) const {
    // Must come before the search, which also finds nothing for a target that is gone and would
    // lead to the error below.
    if (Target.WasAssigned() && !Target) {
        return;
    }
    const Ref<Object> receiver = FindReceiver(sender);
    if (!receiver) {
        Log::Error(sender.ToString() + " is wired to " + Method + ", which nothing handles", &sender);
        return;
    }
    // `FindReceiver` returns only objects that have the handler, so the lookup cannot fail here.
    const std::type_info* const parameter = receiver->GetType().FindHandler(Method)->Parameter;
    // The authored argument takes precedence over the event's value, but is ignored by a handler
    // without a parameter.
    if (Argument && parameter) {
        CallWithArgument(*receiver, *this, *parameter);
    } else {
        receiver->CallHandler(Method, valueType, value);
    }
}

bool UIEventBase::ReadContent(const Json& json, ContentReader& reader) {
    // A single binding is wrapped into a list of one, so both forms are read alike.
    reader.Read(Bindings, json.IsArray() ? json : Json::Array({json}));
    return true;
}

void UIEventBase::CallBindings(const Component& sender, const std::type_info* valueType, void* value) const {
    // The size is read anew each round because a handler may change the list.
    for (std::size_t index = 0; index < Bindings.size(); ++index) {
        Bindings[index].Call(sender, valueType, value);
    }
}

} // namespace Engine

#pragma once

/// Says inside a class that it has a JSON member table, which `JSON_MEMBERS` gives in its .cpp. It may stand in any
/// section, and leaves an aggregate an aggregate. A derived class needs its own.
#define JSON_RECORD(Class)                                                                                             \
    friend struct ::Engine::JsonAccess;                                                                                \
    using JsonSelf = Class;                                                                                            \
    static const ::Engine::JsonRecordType& JsonRecord();                                                               \
    static void DescribeJson(::Engine::JsonMembers<Class>&)

namespace Engine {

struct JsonAccess;
class JsonRecordType;

template <class T>
class JsonMembers;

} // namespace Engine

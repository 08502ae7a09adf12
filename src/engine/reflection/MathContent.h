/*
 * Declares how a `ContentReader` fills maths types from JSON, as overloads chosen by the type of
 * the first argument. Each returns false when the JSON does not fit that type.
 */
#pragma once

namespace Engine {

// References need no full definitions, so including this header does not pull in the maths
// headers; code that creates such a value must include its own.
class ContentReader;
class Json;
struct Bounds;
struct Color;
struct Color32;
struct LayerMask;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;

// How content writes the maths types; see docs/content.md.
bool ReadContent(Bounds& value, const Json& json, ContentReader& reader);
bool ReadContent(Color& value, const Json& json, ContentReader& reader);
bool ReadContent(Color32& value, const Json& json, ContentReader& reader);
bool ReadContent(LayerMask& value, const Json& json, ContentReader& reader);
bool ReadContent(Quaternion& value, const Json& json, ContentReader& reader);
bool ReadContent(Rect& value, const Json& json, ContentReader& reader);
bool ReadContent(Vector2& value, const Json& json, ContentReader& reader);
bool ReadContent(Vector3& value, const Json& json, ContentReader& reader);
bool ReadContent(Vector4& value, const Json& json, ContentReader& reader);

} // namespace Engine

#pragma once

#include "engine/math/Quaternion.h"

#include <LinearMath/btTransform.h>

namespace Engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.x(), rotation.y(), rotation.z(), rotation.w()};
}

/// The library does not survive infinities and NaN, so nothing else may reach it.
inline bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x + vector.y + vector.z);
}

} // namespace Engine

/*
 * Converts vectors both ways, and poses one way, between the platform's maths types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/Quaternion.h"

namespace Corvantis {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    /* Bullet's quaternion takes w last. */
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}

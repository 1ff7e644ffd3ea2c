#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Corvantis {

class Object;
struct TypeInfo;
template <class T>
class TypeBuilder;

namespace Detail {

struct Slot {
    Object* Occupant = nullptr;
    uint32_t Generation = 0;
};

/// Slot 0 stays empty, for the handles that name nothing.
inline std::vector<Slot> Slots(1);

[[noreturn]] void ThrowDeadReference(const std::type_info& type);

}

/// The identity of an object. It is never given to another one.
struct Handle {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    Object* Resolve() const {
        const Detail::Slot& slot = Detail::Slots[Index];
        return slot.Generation == Generation ? slot.Occupant : nullptr;
    }
    uint64_t Bits() const { return uint64_t{Generation} << 32 | Index; }
    bool operator==(const Handle&) const = default;
};

/// Anything that a Ref can name, or that can own a listener or a tween. Main thread only.
class Object {
public:
    Object();
    /// A copy has an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle Identity() const { return _handle; }
    bool IsAlive() const { return _handle.Resolve() != nullptr; }

    /// None for an object that was constructed directly rather than by the scene or from content.
    const TypeInfo* DescribedType() const { return _describedType; }

    /// How the object appears in the log.
    virtual std::string ToString() const;

protected:
    /// Makes every Ref to this object test false, ahead of the release of its memory.
    void Retire();

private:
    friend struct TypeInfo;

    Handle _handle;
    const TypeInfo* _describedType = nullptr;
};

class DeadReferenceError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// A weak reference, cheap to copy. It tests false when it is unset or its object has been destroyed, and following it
/// then throws DeadReferenceError. T is an Object, or an interface that some objects implement.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object ? IdentityOf(*object) : Handle()) {}
    Ref(T& object) : _handle(IdentityOf(object)) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : _handle(other.Identity()) {}

    /// The caller vouches that the object is a T.
    static Ref FromIdentity(Handle handle) {
        Ref ref;
        ref._handle = handle;
        return ref;
    }

    explicit operator bool() const { return _handle.Resolve() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) Detail::ThrowDeadReference(typeid(T));
        return *object;
    }

    /// Null when there is no object. Do not keep it beyond the frame.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(_handle.Resolve());
        } else {
            return dynamic_cast<T*>(_handle.Resolve());
        }
    }

    /// None when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_handle.Resolve());
    }

    Handle Identity() const { return _handle; }

    /// Compares identities, so references to two destroyed objects differ from each other and from an unset one.
    bool operator==(const Ref&) const = default;
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.Identity();
    }
    /// Test `!ref`, which is also true for a destroyed object.
    bool operator==(std::nullptr_t) const = delete;

    std::string ToString() const { return *this ? _handle.Resolve()->ToString() : std::string(); }

private:
    static Handle IdentityOf(T& object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object&>(object).Identity();
        } else {
            return dynamic_cast<const Object&>(object).Identity();
        }
    }

    Handle _handle;
};

/// With its namespaces, as in "Corvantis.Pools.ObjectPool".
std::string FullTypeName(const std::type_info& type);
/// Without them, as in "ObjectPool".
std::string ShortTypeName(const std::type_info& type);

}

template <class T>
struct std::hash<Corvantis::Ref<T>> {
    size_t operator()(const Corvantis::Ref<T>& ref) const noexcept {
        return std::hash<uint64_t>()(ref.Identity().Bits());
    }
};

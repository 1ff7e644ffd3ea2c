/*
 * Gives each object a slot and a handle that pairs the slot's index with its generation. Retiring
 * an object raises the generation, so its old handles stop resolving even after another object
 * takes the slot: slot 1 goes from {1, 0} to {1, 1}. The type names used in messages are worked
 * out here as well.
 */
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvantis {
namespace {

constinit std::vector<uint32_t> freeSlots;

}

void Detail::ThrowDeadReference(const std::type_info& type) {
    throw DeadReferenceError("A " + ShortTypeName(type) + " is needed, but it is missing or has been destroyed");
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(Detail::Slots.size()));
        Detail::Slots.emplace_back();
    }
    Detail::Slot& slot = Detail::Slots[freeSlots.back()];
    slot.Occupant = this;
    _handle = {freeSlots.back(), slot.Generation};
    freeSlots.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // A second call, such as the destructor's after an earlier Retire, must not free the slot
    // twice, or two objects would share it.
    if (!IsAlive()) return;
    Detail::Slots[_handle.Index] = {nullptr, _handle.Generation + 1};
    freeSlots.push_back(_handle.Index);
}

std::string Object::ToString() const {
    return ShortTypeName(typeid(*this));
}

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments go first, since they may hold dots: "Pools.List<Core.Item>" becomes
    // "Pools.List", then "List".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

}

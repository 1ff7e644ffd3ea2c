/*
 * Identifies a player by a pair of numbers, to which PlayerIdentity adds a type and a name.
 * Equality and hash of PlayerId use the same two fields, so that it can be a key in hashed
 * containers through the std::hash specialization.
 */
#pragma once

#include "platform/content/Describe.h"
#include "platform/core/Format.h"

#include <compare>

namespace Corvantis::Players {

enum class PlayerType { Human, Ai };

struct PlayerId {
    uint64_t UserId = 0;
    int32_t ControllerId = 0;  ///< For a person, the input player that they use.

    static const PlayerId Empty;

    static void Describe(TypeBuilder<PlayerId>& type) {
        type.Field("UserId", &PlayerId::UserId).Field("ControllerId", &PlayerId::ControllerId);
    }

    // Orders by UserId first, then by ControllerId, as they are declared. The default also
    // supplies the equality that IsEmpty needs.
    auto operator<=>(const PlayerId&) const = default;
    bool IsEmpty() const { return *this == Empty; }
    int32_t GetHashCode() const {
        // Shifts before it combines, so the upper half is folded onto the lower: 0x100000002 gives
        // 1 ^ 2 = 3. With ControllerId 1 the hash is 3 * 23 + 1 + 8993 = 9063. Unsigned arithmetic
        // lets large values wrap.
        const auto folded = static_cast<uint32_t>(UserId ^ UserId >> 32);
        return static_cast<int32_t>(folded * 23 + static_cast<uint32_t>(ControllerId) + 8993);
    }
    std::string ToString() const { return Format("[{0}:{1}]", UserId, ControllerId); }
};

// Defined out here because the struct is still incomplete inside its own body.
inline constexpr PlayerId PlayerId::Empty;

struct PlayerIdentity {
    PlayerId Id;
    PlayerType Type = PlayerType::Human;
    std::string Name;

    static void Describe(TypeBuilder<PlayerIdentity>& type) {
        type.Field("Id", &PlayerIdentity::Id)
            .Field("PlayerType", &PlayerIdentity::Type)
            .Field("Name", &PlayerIdentity::Name);
    }

    bool IsValid() const { return !Name.empty(); }
    bool IsHuman() const { return Type == PlayerType::Human; }
    bool IsAi() const { return Type == PlayerType::Ai; }
    bool IsSameControllerAs(const PlayerIdentity& other) const { return Id.ControllerId == other.Id.ControllerId; }
    std::string ToString() const { return Format("[Name:{0}, Id:{1}:{2}]", Name, Id.UserId, Id.ControllerId); }
};

}

template <>
struct std::hash<Corvantis::Players::PlayerId> {
    size_t operator()(const Corvantis::Players::PlayerId& id) const noexcept {
        // Going through 32 unsigned bits keeps a negative hash from being sign-extended in a wider
        // size_t.
        return static_cast<uint32_t>(id.GetHashCode());
    }
};

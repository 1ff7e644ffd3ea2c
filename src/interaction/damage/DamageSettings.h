/*
 * Turns a damage type's id, or the damager behind a kill, into an entry with an icon, falling back
 * on a default entry when there is no usable id. The lookup for a kill first settles on an id and
 * then goes through the same search as a plain id.
 */
#pragma once

#include "framework/singleton/ScriptableSingleton.h"
#include "interaction/damage/Damager.h"
#include "platform/render/Texture.h"

namespace Corvantis::Damage {

struct DamageType {
    std::string Id;
    Ref<Sprite> Icon;

    static void Describe(TypeBuilder<DamageType>& type) {
        type.Field("Id", &DamageType::Id).Field("Icon", &DamageType::Icon);
    }

    const std::string& ToString() const { return Id; }
};

/// Names the kinds of damage.
class DamageSettings : public Singleton::ScriptableSingleton<DamageSettings> {
public:
    std::vector<DamageType> DamageTypes;
    DamageType Default;
    DamageType Disabled;

    static void Describe(TypeBuilder<DamageSettings>& type) {
        type.Field("DamageTypes", &DamageSettings::DamageTypes)
            .Field("Default", &DamageSettings::Default)
            .Field("Disabled", &DamageSettings::Disabled);
    }

    /// The last with that id; the default for one that is empty or not listed.
    const DamageType& GetDamageTypeForId(std::string_view id) const {
        // Searching from the back lets a later entry override an earlier one with the same id.
        const auto found = std::ranges::find(DamageTypes.rbegin(), DamageTypes.rend(), id, &DamageType::Id);
        return id.empty() || found == DamageTypes.rend() ? Default : *found;
    }
    const std::string& GetDamageTypeIdForKill(Ref<Damager> damager) const {
        return damager && !damager->GetDamageTypeId().empty() ? damager->GetDamageTypeId() : Default.Id;
    }
    const DamageType& GetDamageTypeForKill(Ref<Damager> damager) const {
        // The default's id is searched for too, so a listed entry with that id wins over Default
        // itself.
        return GetDamageTypeForId(GetDamageTypeIdForKill(damager));
    }
};

}

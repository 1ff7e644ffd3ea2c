/*
 * Answers each field's query from the terrain or from a ray to the ground, working the value out
 * afresh at every call.
 */
#include "world/isolines/Fields.h"

#include "world/ground/GroundUtil.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Isolines {

float TerrainElevationField::GetValueAt(Vector3 position) {
    return Terrains::TerrainUtil::GetElevationAt(position);
}

void RaycastElevationField::Describe(TypeBuilder<RaycastElevationField>& type) {
    type.Field("GroundMask", &RaycastElevationField::GroundMask)
        .Field("TriggerInteraction", &RaycastElevationField::TriggerInteraction);
}

// A miss gives back the queried position, so the value there is its own y; where ground is met,
// the queried height makes no difference.
float RaycastElevationField::GetValueAt(Vector3 position) {
    return Ground::GroundUtil::GetPointOnGround(position, GroundMask, TriggerInteraction).y;
}

void TerrainLayerTypeField::Describe(TypeBuilder<TerrainLayerTypeField>& type) {
    type.Field("LayerIndex", &TerrainLayerTypeField::LayerIndex).Property("Texture", &TerrainLayerTypeField::Texture);
}

float TerrainLayerTypeField::GetValueAt(Vector3 position) {
    return Terrains::TerrainUtil::GetTextureAlphaAt(position, LayerIndex);
}

// Goes by the same LayerIndex as GetValueAt, so the texture is that of the layer being measured.
Ref<Corvantis::Texture> TerrainLayerTypeField::Texture() const {
    return Terrains::TerrainUtil::GetTextureLayer(LayerIndex);
}

}

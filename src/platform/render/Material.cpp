/*
 * Lists the fields through which a material is described to the type system, and ends loading with
 * a check that makes a material without a shader fail there, not when it is drawn.
 */
#include "platform/render/Material.h"

namespace Corvantis {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("Shader", &Material::Shader)
        .Field("Defines", &Material::Defines)
        .Field("Properties", &Material::Properties)
        .Field("Blend", &Material::Blend)
        .Field("Cull", &Material::Cull)
        .Field("Depth", &Material::Depth)
        .Field("DepthBias", &Material::DepthBias)
        .Field("Order", &Material::Order)
        .Field("SortByDistance", &Material::SortByDistance);
}

void Material::OnLoaded(const DataNode& source) {
    if (!Shader) source.Fail("a material needs a Shader");
}

}

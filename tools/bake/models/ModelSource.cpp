/*
 * Lists the members of Shape and ModelPart under their text names through static Describe
 * functions, whose TypeBuilder ties each name to a member pointer. Both lists follow the member
 * order of the structs.
 */
#include "bake/models/ModelSource.h"

#include "platform/content/Describe.h"

namespace Corvantis::Bake {

// "Shapes" refers back to Shape itself, which lets a group hold further groups. No range is
// checked here: the limits on Sides, Rings, Curve and Scale are tested when the form is built.
void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field("Blob", &Shape::Blob)
        .Field("Box", &Shape::Box)
        .Field("Lathe", &Shape::Lathe)
        .Field("Tube", &Shape::Tube)
        .Field("Leaf", &Shape::Leaf)
        .Field("Extrude", &Shape::Extrude)
        .Field("Shapes", &Shape::Shapes)
        .Field("Use", &Shape::Use)
        .Field("Sides", &Shape::Sides)
        .Field("Rings", &Shape::Rings)
        .Field("Curve", &Shape::Curve)
        .Field("Depth", &Shape::Depth)
        .Field("Bevel", &Shape::Bevel)
        .Field("Fold", &Shape::Fold)
        .Field("Taper", &Shape::Taper)
        .Field("Jitter", &Shape::Jitter)
        .Field("Crease", &Shape::Crease)
        .Field("Lift", &Shape::Lift)
        .Field("Seed", &Shape::Seed)
        .Field("Colors", &Shape::Colors)
        .Field("Along", &Shape::Along)
        .Field("Bands", &Shape::Bands)
        .Field("Mottle", &Shape::Mottle)
        .Field("Material", &Shape::Material)
        .Field("Scale", &Shape::Scale)
        .Field("Turn", &Shape::Turn)
        .Field("At", &Shape::At)
        .Field("Row", &Shape::Row)
        .Field("Step", &Shape::Step)
        .Field("Ring", &Shape::Ring)
        .Field("Vary", &Shape::Vary)
        .Field("Mirror", &Shape::Mirror);
}

// "Parts" nests in the same way, so one description covers a part at any depth.
void ModelPart::Describe(TypeBuilder<ModelPart>& type) {
    type.Field("Name", &ModelPart::Name)
        .Field("At", &ModelPart::At)
        .Field("Turn", &ModelPart::Turn)
        .Field("Mirror", &ModelPart::Mirror)
        .Field("Uvs", &ModelPart::Uvs)
        .Field("Material", &ModelPart::Material)
        .Field("Shapes", &ModelPart::Shapes)
        .Field("Parts", &ModelPart::Parts);
}

}

/*
 * Registers the types of the world in one place, so that a single call to RegisterWorldTypes
 * covers them all. The types are template arguments, grouped by subject, and nothing is passed
 * from one call to the next. A new type needs its header among the includes and its name in one of
 * the lists.
 */
#include "world/WorldTypes.h"

#include "world/environment/EnvironmentBrushes.h"
#include "world/environment/EnvironmentCamera.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/EnvironmentMaxSpeed.h"
#include "world/environment/EnvironmentMusic.h"
#include "world/environment/EnvironmentObject.h"
#include "world/environment/EnvironmentParticles.h"
#include "world/environment/EnvironmentRenderers.h"
#include "world/environment/EnvironmentReset.h"
#include "world/environment/EnvironmentSpawner.h"
#include "world/environment/EnvironmentVisibility.h"
#include "world/filters/PositionFilters.h"
#include "world/ground/GroundUtil.h"
#include "world/ground/Groundable.h"
#include "world/isolines/Isolines.h"
#include "world/liquids/LiquidInteractor.h"
#include "world/paths/BreadcrumbTrail.h"
#include "world/procedural/ProceduralGenerators.h"
#include "world/procedural/ProceduralGrid.h"
#include "world/procedural/ProceduralPlacer.h"
#include "world/shadows/Shadow.h"
#include "world/spawning/SpawnStochastic.h"
#include "world/structures/LinkageFilters.h"
#include "world/structures/LinkedStructures.h"
#include "world/terrains/TerrainGenerator.h"
#include "world/wind/WindManager.h"

namespace Corvantis {

void RegisterWorldTypes() {
    using namespace Environment;
    using namespace Filters;
    using namespace Liquids;

    // These come from several namespaces without a using directive here, so most of them are
    // written with their qualifier.
    RegisterTypes<Ground::Groundable, SnapToGroundInEditor, Shadows::Shadow, Wind::WindManager>();
    // SizePathingToTerrain belongs to Pathfinding but is registered with the terrain. No
    // pathfinding header is included by name, so its declaration arrives through one of the world
    // headers.
    RegisterTypes<Terrains::TerrainGenerator, Terrains::TerrainGeneratorSettings, Pathfinding::SizePathingToTerrain>();
    RegisterTypes<LiquidManager, Liquid, LiquidSettings, LiquidPatch, LiquidInteractor, SnapToLiquidLevel>();
    // Not all filters are here: those that belong to Structures are registered with the structures
    // further down.
    RegisterTypes<EnvironmentFilter, HeightFilter, PathingFilter, ProximityFilter, RaycastFilter, TerrainDataFilter,
                  TerrainHeightFilter, SetActiveOnEnableFiltered>();

    // EnvironmentEditMode and EnvironmentPainter only serve authoring, yet they are registered
    // like the rest. EnvironmentPainter has no fields and declares no Describe of its own.
    RegisterTypes<EnvironmentManager, EnvironmentCamera, EnvironmentUpdateRequest, EnvironmentScaledToSize,
                  EnvironmentEditMode, EnvironmentPainter>();

    // What reacts to the pollution.
    RegisterTypes<EnvironmentObject, EnvironmentRendererColor, EnvironmentRendererValue, EnvironmentSpriteColor,
                  EnvironmentVisibility, EnvironmentParticles, EnvironmentSpawner>();

    // What the environment does to creatures and to the music.
    RegisterTypes<EnvironmentMaxSpeed, EnvironmentReset, EnvironmentMusic>();

    // Paths, what is built from them, and the fields that isolines trace.
    {
        using namespace Paths;
        using namespace Isolines;
        // The block keeps the using directives for Paths and Isolines to these two calls, so their
        // names do not spill into the lists below.
        RegisterTypes<Path, PathGenerator, PathCollider, PathMesh, PathFiller, PathMesher, PathOffsetter, PathPlacer,
                      BreadcrumbTrail>();
        RegisterTypes<FieldBehaviour, TerrainElevationField, RaycastElevationField, TerrainLayerTypeField,
                      LiquidLandDistanceField, LiquidShoreDistanceField, Isolines::Isolines, IsolineSettings>();
    }

    // Spawners, and the structures that link to each other.
    RegisterTypes<Spawning::SpawnBox, Spawning::SpawnCircle, Spawning::SpawnSphere>();
    // The filters are qualified because they live in Structures, not in the Filters namespace
    // opened at the top.
    RegisterTypes<Structures::Linkage, Structures::ConveyorInletFilter, Structures::LinkToBuildingsFilter,
                  Structures::LinkToConveyorsFilter, Structures::LinkToPipesFilter>();
    RegisterTypes<Structures::Building, Structures::SpawnerBuilding, Structures::ConveyorSection, Structures::Hatch,
                  Structures::Hazard, Structures::Pipe, Structures::Conveyor, Structures::Pipeline>();

    // The cells that stream round the camera, and what fills them.
    RegisterTypes<Procedural::ProceduralGrid, Procedural::ProceduralGridData, Procedural::ProceduralCell,
                  Procedural::ProceduralGroup, Procedural::ProceduralCellContainer, Procedural::ProceduralObject,
                  Procedural::ProceduralRectSpawner, Procedural::ProceduralTransform, Procedural::ProceduralSprite,
                  Procedural::ProceduralParticleSystem>();
}

}

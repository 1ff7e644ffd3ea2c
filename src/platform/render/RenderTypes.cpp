/*
 * Registers the components and assets of rendering with the type system, and has templates made
 * from model files by tying their extension to `ImportModel`.
 */
#include "platform/render/RenderTypes.h"

#include "platform/content/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/Models.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/SpriteRenderer.h"

namespace Corvantis {

void RegisterRenderTypes() {
    RegisterTypes<Camera, Renderer, MeshRenderer, SpriteRenderer, SceneLighting, Material, RenderTexture>();
    Templates::AddImporter(Mesh::Extension, &ImportModel);
}

}

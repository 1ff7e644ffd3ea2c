#pragma once

#include "platform/content/ContentFiles.h"
#include "platform/scene/SceneObject.h"

/// A template is a tree of objects that lives outside any scene and never wakes. Instantiate makes copies of it.
namespace Corvantis::Templates {

/// Loads "<name>.json", or an imported file, once. Throws a ContentError.
SceneObject& Load(std::string_view name);

/// Turns a file of another format into what a template's JSON would say. It may run on the loading thread, so it must
/// not touch objects or services.
using Importer = DataNode (*)(const AssetFile& file);
void AddImporter(std::string_view extension, Importer importer);

}

#pragma once

#include "platform/content/ContentFiles.h"
#include "platform/content/DataNode.h"

namespace Corvantis {

/// Makes a template of a binary glTF file: its tree of nodes, with a MeshRenderer on each that has a mesh. A material
/// named N stands for "Materials/N".
DataNode ImportModel(const AssetFile& file);

}

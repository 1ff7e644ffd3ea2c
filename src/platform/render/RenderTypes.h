/*
 * Declares the single call that registers rendering's types and model importer.
 */
#pragma once

namespace Corvantis {

void RegisterRenderTypes();

}

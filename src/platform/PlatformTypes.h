#pragma once

namespace Corvantis {

/// Makes the platform's components and importers known to content. Calling it again does no harm.
void RegisterPlatformTypes();

}

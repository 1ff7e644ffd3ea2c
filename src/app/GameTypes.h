#pragma once

namespace Corvantis {

/// Makes every type that content can name known, the platform's included. Calling it again does no harm.
void RegisterGameTypes();

}

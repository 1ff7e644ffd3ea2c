#pragma once

#include <string>

namespace Corvantis::Drive {

class Session;

/// Carries out one line of a script; docs/drive.md lists the commands. Throws when it is malformed or fails.
void RunLine(Session& session, const std::string& line);

}

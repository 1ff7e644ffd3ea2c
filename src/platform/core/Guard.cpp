/*
 * Logs a caught exception; its text goes in as an argument, so braces in it stay plain.
 */
#include "platform/core/Guard.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace Corvantis {

void LogException(const Object* context, const std::exception& exception) {
    Log::Error("{0}{1}", context ? context->ToString() + ": " : "", exception.what());
}

}

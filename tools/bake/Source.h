#pragma once

#include <mutex>

#include "bake/Job.h"
#include "platform/content/Describe.h"

namespace Corvantis::Bake {

/// Types describe themselves on first use, which is not safe on two threads at once.
inline std::mutex DescribingMutex;

/// Reads a described value from JSON with comments. Throws a ContentError that gives the line.
template <class T>
T ReadSource(Job& job, const FilePath& file) {
    const DataNode node = DataNode::Parse(job.Read(file), file.lexically_relative(job.Root()));
    const std::scoped_lock lock(DescribingMutex);
    T value{};
    ReadValue(value, node, {});
    return value;
}

}

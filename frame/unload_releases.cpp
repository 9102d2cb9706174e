#include "frame/unload_releases.h"

namespace frame {

namespace {

// Filled during static initialisation, before any unload can run; a
// function-local array so that registrations in other sources find it
// constructed whatever the order of their initialisation.
using Release = void (*)();
Release* releases() {
    static Release steps[kUnloadStepCount] = {};
    return steps;
}

}  // namespace

UnloadRelease::UnloadRelease(UnloadStep step, void (*release)()) { releases()[step] = release; }

void RunUnloadReleases() {
    for (int step = 0; step < kUnloadStepCount; ++step)
        if (Release release = releases()[step]) release();
}

}  // namespace frame

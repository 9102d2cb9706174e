// Singletons of the library's subsystems that the module's unload releases.
// frame/ knows none of the subsystems: each registers the release of its
// singleton for its step from a static object of its own source, and the
// unload runs the registered releases in the order of the steps, between the
// module tracker's start and the facade's release.
//
//   namespace {
//   const frame::UnloadRelease release(frame::kReleaseShapeDrawings, &CMyCache::Release);
//   }
#pragma once

namespace frame {

// The steps, in the order the unload runs them.
enum UnloadStep {
    kReleaseMidstVariables,  // the calculation rules' intermediate variables
    kReleaseShapeDrawings,   // the cache of rebar-shape drawings
    kUnloadStepCount,
};

// Registers release for step at static initialisation. A release must
// tolerate a singleton that was never created; one release per step.
class UnloadRelease {
public:
    UnloadRelease(UnloadStep step, void (*release)());
};

// Runs the registered releases in step order; steps nothing registered for
// are skipped.
void RunUnloadReleases();

}  // namespace frame

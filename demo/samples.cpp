#include "samples.h"

namespace demo {

namespace {

template <class Sample>
std::vector<Sample> joined(std::initializer_list<std::vector<Sample>> lists) {
    std::vector<Sample> all;
    for (const std::vector<Sample>& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace

const std::vector<DialogSample>& DialogSamples() {
    static const std::vector<DialogSample> samples = joined({FrameDialogSamples(), RebarDialogSamples(),
                                                             ShapeDialogSamples(), ParmControlDialogSamples(),
                                                             ProjectSelectionDialogSamples()});
    return samples;
}

const std::vector<WindowSample>& WindowSamples() {
    static const std::vector<WindowSample> samples = joined(
        {DiagramWindowSamples(), ControlWindowSamples(), ParameterGridWindowSamples(), RebarWindowSamples(),
         ShapeWindowSamples(), ProjectWindowSamples(), ProjectSelectionWindowSamples()});
    return samples;
}

}  // namespace demo

// Loads the library's objects into the test program the way the DLL loads
// into a host: the load work runs for the program's own instance before the
// first test (its window classes, and the program joins the resource chain,
// so that the library's dialogs find their templates in it) and the unload
// work after the last.
#include <frame/module_load.h>

#include <gtest/gtest.h>

namespace {

class LibraryModuleEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(frame::AttachModule(GetModuleHandleW(nullptr))); }
    void TearDown() override { frame::DetachModule(); }
};
testing::Environment* const libraryModule = testing::AddGlobalTestEnvironment(new LibraryModuleEnvironment);

}  // namespace

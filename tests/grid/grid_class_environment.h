// The test programs' templates name the grid's class, as a host's do: it is
// registered with the program's instance before any test runs.
#pragma once

#include <grid/virtual_grid.h>

#include <gtest/gtest.h>

namespace {

class GridClassEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(CVirtualGridCtrl::RegisterWindowClass(GetModuleHandleW(nullptr))); }
};
testing::Environment* const gridClass = testing::AddGlobalTestEnvironment(new GridClassEnvironment);

}  // namespace

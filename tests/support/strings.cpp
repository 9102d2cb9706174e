#include "support/strings.h"

#include <gtest/gtest.h>

void PrintTo(const CString& text, std::ostream* out) { *out << testing::PrintToString(kwtest::ws(text)); }

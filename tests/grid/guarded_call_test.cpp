// The guarded call that risky callback work runs through, with the log
// lines of the parameter grids' cell callbacks.
#include "support/error_log.h"
#include "support/strings.h"

#include <controls/parms_value_rules.h>
#include <frame/guarded_call.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GuardedCallTest, AThrowingOperationIsLoggedWithItsCellAndTextAndFallsBack) {
    struct Case {
        const char* name;
        void (*raise)();
    };
    const Case cases[] = {
        {"a layer exception", [] { AfxThrowInvalidArgException(); }},
        {"a C++ exception", [] { throw std::runtime_error("broken"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString text;
        CString result;
        const std::string logged = kwtest::LoggedBy([&] {
            result = GuardedCall(
                controls::CellFault(L"GetEditText", 1, 7, &text),
                [&] {
                    text = L"B@1";  // read before the fault: the line shows it
                    c.raise();
                    return CString(L"never");
                },
                [&] { return text + L"!"; });
        });
        EXPECT_EQ(result, L"B@1!");
        EXPECT_NE(logged.find("[101] Error:GetEditText1,7,B@1\r\n"), std::string::npos) << logged;
    }
}

TEST(GuardedCallTest, AnOperationThatEndsWellLogsNothing) {
    int runs = 0;
    const std::string logged = kwtest::LoggedBy([&] {
        EXPECT_EQ(GuardedCall(
                      controls::CellFault(L"GetCellColors", 0, 0), [] { return 5; }, [] { return -1; }),
                  5);
        GuardedCall(controls::CellFault(L"GetCellColors", 0, 0), [&] { ++runs; });
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(logged, "");
    // Without a result, a fault is only logged.
    EXPECT_NE(kwtest::LoggedBy([] {
                  GuardedCall(controls::CellFault(L"GetCellColors", 3, 4), [] { AfxThrowNotSupportedException(); });
              }).find("[101] Error:GetCellColors3,4\r\n"),
              std::string::npos);
    // A line of its own at a level of its own.
    EXPECT_NE(kwtest::LoggedBy([] {
                  GuardedCall(GuardedFault([] { return CString(L"Error:Step=3"); }, 1001), [] { throw 1; });
              }).find("[1001] Error:Step=3\r\n"),
              std::string::npos);
}

}  // namespace

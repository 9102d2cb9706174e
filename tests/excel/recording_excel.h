// A spreadsheet automation server of the tests' own: an in-process COM
// server that a test registers under the ProgID "Excel.Application" (in the
// test prefix only) and that implements the objects the dispatch wrappers
// reach (application, workbooks, workbook, sheets, worksheet, range, font,
// borders, border). It records every property set and call into a model of
// one sheet, which the test reads through the functions below.
//
//   kwtest::excel::Registration server;   // registered until it goes
//   ... code that exports ...
//   const kwtest::excel::Sheet& sheet = kwtest::excel::RecordedSheet();
//   EXPECT_EQ(sheet.cells.at(L"A1").value, L"a");
#pragma once

#ifdef KW_RECORDING_EXCEL_BUILD
#define KW_RECORDING_EXCEL_API __declspec(dllexport)
#else
#define KW_RECORDING_EXCEL_API __declspec(dllimport)
#endif

#include <map>
#include <string>
#include <vector>

namespace kwtest {
namespace excel {

struct Cell {
    std::wstring value;         // Value2, as text
    std::wstring numberFormat;  // "@" for text
    bool wrapText = false;
    int horizontalAlignment = 0;  // 0 not set; 3 centred
    bool bold = false;
    int fontSize = 0;
    int borderWeight = 0;     // the weight of the whole range's borders
    int bottomLineStyle = 0;  // the bottom edge's line style (-4119 double)
    int bottomWeight = 0;
    std::wstring mergeArea;  // "A1:C1" when merged
};

struct Sheet {
    bool visible = false;
    bool userControl = false;
    int workbooksAdded = 0;
    std::map<std::wstring, Cell> cells;        // by name: "A1"
    std::map<std::wstring, int> columnWidths;  // by column letters
    std::map<int, int> rowHeights;             // by row number
    std::vector<std::wstring> merges;          // the areas merged, in order
    // Every property set and call, in order: "Range(A1:B1).MergeCells=1",
    // "Range(A1:B1).Merge(1)", "Workbooks.Add(<omitted>)", ...
    std::vector<std::wstring> calls;
};

// What the server recorded since the last reset (or its load).
KW_RECORDING_EXCEL_API const Sheet& RecordedSheet();
KW_RECORDING_EXCEL_API void ResetRecording();

// Registers the server's module under the ProgID in the class registry and
// removes the registration when it goes; the test initialises COM.
class KW_RECORDING_EXCEL_API Registration {
public:
    Registration();
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
};

// Removes any registration under the ProgID (a test of the missing application).
KW_RECORDING_EXCEL_API void RemoveRegistration();

}  // namespace excel
}  // namespace kwtest

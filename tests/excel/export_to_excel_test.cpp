// The Excel export against the tests' recording automation server, and
// without any application registered.
#include "driver/dialog_driver.h"
#include "excel/recording_excel.h"
#include "support/strings.h"

#include <frame/export_to_excel.h>

#include <dataset/dataset.h>

#include <gtest/gtest.h>
#include <objbase.h>

namespace {

using kwtest::excel::RecordedSheet;

// Each test body runs between SetUp and TearDown on one thread, so an exporter that is local to
// the body is destroyed while COM is still initialised there.
class ExcelExportTest : public ::testing::Test {
protected:
    // SUCCEEDED also accepts S_FALSE, which COM returns when the thread is already initialised in
    // this mode; that call needs its CoUninitialize too.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }

    // Runs the code while answering the one message box it shows; its text.
    template <class Code>
    CString runAnsweringOneBox(Code code) {
        kwtest::DialogDriver driver;
        // The script ends after one answer. Code that shows no box fails the run when the wait
        // expires, and a second box fails it as unexpected.
        driver.Run(code, [](kwtest::Screen& screen) { screen.WaitMessageBox().Answer(IDOK); });
        return driver.MessageBoxes().empty() ? CString() : driver.MessageBoxes()[0].text;
    }

    // An untouched cell reads as a default one, so a blank result does not prove that the cell was
    // written; tests that care check the map itself. The lookup uses find because operator[] would
    // add the cell and upset the size checks.
    const kwtest::excel::Cell& cell(const wchar_t* name) {
        static const kwtest::excel::Cell none;
        auto found = RecordedSheet().cells.find(name);
        return found == RecordedSheet().cells.end() ? none : found->second;
    }
};

TEST_F(ExcelExportTest, WithoutTheApplicationTheUserIsToldAndNothingStarts) {
    kwtest::excel::RemoveRegistration();
    CExport2Excel excel;
    // Starts at 1 so that the 0 checked below can only come from the call.
    int started = 1;
    CString text = runAnsweringOneBox([&] { started = excel.InitExcelAppication(); });
    EXPECT_EQ(started, 0);
    EXPECT_EQ(text, L"Couldn't start Excel and get Application object.");
}

TEST_F(ExcelExportTest, ADatasetBecomesAHeaderRowAndTextRows) {
    kwtest::excel::Registration server;
    NDataModelDataSet dataset;
    dataset.AddField(L"a", DM_FIELD_WSTRING);
    dataset.AddField(L"b", DM_FIELD_WSTRING);
    dataset.AddField(L"length", DM_FIELD_FLOAT);
    dataset.AddField(L"count", DM_FIELD_INTEGER);
    // Integers beyond 32 bits keep every digit; empty number cells are 0.
    const wchar_t* rows[][4] = {{L"甲", L"x1", L"3.75", L"7"},
                                {L"乙", L"0012", L"-0.1", L"-2"},
                                {L"丙", L"", L"", L"5000000000"},
                                {L"丁", L"", L"", L"-9000000000"},
                                {L"", L"", L"", L""}};
    for (const auto& values : rows) {
        // Rows are exported in the order inserted here (甲 in sheet row 2, 乙 in row 3), so the 0
        // does not put a new row ahead of the earlier ones. Values go in by the returned index.
        int row = dataset.InsertRow(0);
        for (int field = 0; field < 4; ++field) ASSERT_TRUE(dataset.SetAsString(field, row, values[field]));
    }
    CExport2Excel excel;
    ASSERT_EQ(excel.InitExcelAppication(), 1);
    EXPECT_TRUE(RecordedSheet().visible);
    EXPECT_TRUE(RecordedSheet().userControl);
    EXPECT_EQ(RecordedSheet().workbooksAdded, 1);
    int result = 0;
    EXPECT_EQ(runAnsweringOneBox([&] { result = excel.ExportDataSet(&dataset); }), L"导出完成!");
    EXPECT_EQ(result, 1);

    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"A1", L"a"},    {L"B1", L"b"},           {L"C1", L"length"}, {L"D1", L"count"}, {L"A2", L"甲"},
        {L"B2", L"x1"},   {L"C2", L"3.75"},        {L"D2", L"7"},      {L"A3", L"乙"},    {L"B3", L"0012"},
        {L"C3", L"-0.1"}, {L"D3", L"-2"},          {L"A4", L"丙"},     {L"C4", L"0"},     {L"D4", L"5000000000"},
        {L"A5", L"丁"},   {L"D5", L"-9000000000"}, {L"A6", L""},       {L"D6", L"0"},
    };
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cell(name).value, value);
        // The text format is what lets Excel keep a value such as 0012 with its leading zeros.
        EXPECT_EQ(cell(name).numberFormat, L"@");
        EXPECT_TRUE(cell(name).wrapText);
        EXPECT_EQ(cell(name).borderWeight, 0);
    }
    // One header row and five data rows of four fields make 24 cells, so the empty text cells
    // missing from the list above were written as well.
    EXPECT_EQ(RecordedSheet().cells.size(), 24u);
    // Calls are checked by position, so an additional automation call ahead of these shifts the
    // indexes and fails the test.
    EXPECT_EQ(RecordedSheet().calls[0], L"Application.Visible=1");
    EXPECT_EQ(RecordedSheet().calls[3], L"Workbooks.Add(<omitted>)");
    EXPECT_EQ(RecordedSheet().calls[5], L"Sheets.Item(short 1)");
}

TEST_F(ExcelExportTest, EmptyWideAndNullDatasets) {
    kwtest::excel::Registration server;
    CExport2Excel excel;
    ASSERT_EQ(excel.InitExcelAppication(), 1);
    // Called without the driver: if the export showed a box here, nothing would answer it and the
    // test would block.
    EXPECT_EQ(excel.ExportDataSet(nullptr), 0);  // no message
    EXPECT_TRUE(RecordedSheet().cells.empty());

    NDataModelDataSet wide;
    // 28 fields run past column Z, so the column names must carry over: field 26 lands in Z, 27 in
    // AA and 28 in AB.
    for (int i = 1; i <= 28; ++i) wide.AddField(CString(L"f") + CString(std::to_wstring(i).c_str()), DM_FIELD_WSTRING);
    runAnsweringOneBox([&] { excel.ExportDataSet(&wide); });  // fields, no rows
    EXPECT_EQ(RecordedSheet().cells.size(), 28u);
    EXPECT_EQ(cell(L"Z1").value, L"f26");
    EXPECT_EQ(cell(L"AA1").value, L"f27");
    EXPECT_EQ(cell(L"AB1").value, L"f28");
    EXPECT_EQ(cell(L"A2").value, L"");
}

TEST_F(ExcelExportTest, TitlesHeadersFramesAndLinesAreFormattedAsAsked) {
    kwtest::excel::Registration server;
    CExport2Excel excel;
    ASSERT_EQ(excel.InitExcelAppication(), 1);
    excel.SetTitle(L"钢筋明细表", L"A1", L"C1");
    CStringArray cells, captions, values;
    for (const wchar_t* c : {L"A2", L"B2", L"C2"}) cells.Add(c);
    for (const wchar_t* c : {L"构件", L"直径", L"根数"}) captions.Add(c);
    CArray<short, short&> widths;
    // Add takes a short& here, so the width has to be a named variable; a literal would not bind.
    for (short w : {20, 8, 6}) widths.Add(w);
    excel.SetSection(cells, captions, widths);
    CStringArray rowCells, rowValues;
    for (const wchar_t* c : {L"A3", L"B3", L"C3"}) rowCells.Add(c);
    // With two values for three cells, A3 and B3 are filled and framed while C3 gets neither text
    // nor border.
    for (const wchar_t* v : {L"KL1", L"25"}) rowValues.Add(v);  // one value short
    short unused = 0;
    excel.FillRangeWithFram(rowCells, rowValues, unused);
    excel.FillSpecialRange(L"A4", L"C4", L"合计");
    excel.AddLine(L"B", 2, 4);
    excel.SetColHorizontalAlignment(L"C", 2, 3, 4);

    EXPECT_EQ(cell(L"A1").value, L"钢筋明细表");
    EXPECT_EQ(cell(L"A1").mergeArea, L"A1:C1");
    EXPECT_TRUE(cell(L"C1").bold);
    EXPECT_EQ(cell(L"B1").fontSize, 20);
    EXPECT_EQ(cell(L"A1").horizontalAlignment, 3);
    EXPECT_EQ(cell(L"A1").borderWeight, 2);  // the title's first column, resized to one column
    EXPECT_EQ(cell(L"B1").borderWeight, 0);
    EXPECT_EQ(RecordedSheet().rowHeights.at(1), 40);

    EXPECT_EQ(RecordedSheet().columnWidths, (std::map<std::wstring, int>{{L"A", 20}, {L"B", 8}, {L"C", 6}}));
    EXPECT_EQ(cell(L"B2").value, L"直径");
    EXPECT_EQ(cell(L"B2").numberFormat, L"");  // headers are not text cells

    EXPECT_EQ(cell(L"A3").value, L"KL1");
    EXPECT_EQ(cell(L"B3").borderWeight, 2);
    // Asks the map directly, since cell() would return the same blank text and zero border for a
    // cell that was never touched.
    EXPECT_EQ(RecordedSheet().cells.count(L"C3"), 1u);  // touched by the alignment only
    EXPECT_EQ(cell(L"C3").value, L"");
    EXPECT_EQ(cell(L"C3").borderWeight, 0);
    EXPECT_EQ(cell(L"C3").horizontalAlignment, 4);

    EXPECT_EQ(cell(L"A4").value, L"合计");
    EXPECT_EQ(cell(L"A4").numberFormat, L"@");
    EXPECT_EQ(cell(L"A4").mergeArea, L"A4");  // merged over the one-column resize
    EXPECT_EQ(cell(L"A4").borderWeight, 2);

    EXPECT_EQ(cell(L"B4").bottomLineStyle, -4119);
    EXPECT_EQ(cell(L"B4").bottomWeight, 2);
    // The row above stays without a line, which shows that AddLine does not underline every row
    // down to B4.
    EXPECT_EQ(cell(L"B3").bottomLineStyle, 0);
    // The whole list is compared, so order and repeats count: the title's merge is recorded twice,
    // then that of the special range twice. SetSection and FillRangeWithFram add none.
    EXPECT_EQ(RecordedSheet().merges, (std::vector<std::wstring>{L"A1:C1", L"A1:C1", L"A4", L"A4"}));
}

TEST_F(ExcelExportTest, ACellNameTheApplicationRefusesReachesTheCaller) {
    kwtest::excel::Registration server;
    CExport2Excel excel;
    ASSERT_EQ(excel.InitExcelAppication(), 1);
    CStringArray cells, values;
    cells.Add(L"[1");
    values.Add(L"x");
    // Without this flag the test would pass if FillOneRow raised nothing, as the handler would
    // simply be skipped.
    bool raised = false;
    try {
        excel.FillOneRow(cells, values);
    } catch (COleDispatchException* e) {
        raised = true;
        EXPECT_NE(e->m_strDescription.Find(L"[1"), -1);
        // MFC exceptions are caught by pointer and released with Delete, which frees the object
        // only if it was allocated on the heap.
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

}  // namespace

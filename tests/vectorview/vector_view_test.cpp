// The view and the off-screen renderer in real windows: loading, painting,
// hit testing and the in-place editor driven by real messages.
#include "support/strings.h"
#include "support/view_host.h"

#include <vectorview/vector_graphic.h>

#include <gtest/gtest.h>

using namespace kwtest;

namespace {

// A stirrup outline with two parameter texts, in a 400 x 600 box.
constexpr const wchar_t* kStirrup =
    L"pline closed 0,0 400,0 400,600 0,600\n"
    L"line 0,570 70,500\n"
    L"textparm H \"600\" at=440,270 h=60 type=2\n"
    L"textparm B \"400\" at=200,-100 h=60 align=center type=2\n";

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Counts the pixels of a colour in a rectangle.
int countPixels(const Canvas& canvas, const RECT& box, COLORREF color) {
    // Right and bottom are exclusive, as in other Windows rectangles, and the comparison adds 1 or
    // 0. The box must lie inside the canvas.
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) count += canvas.at(x, y) == color;
    return count;
}

// A parameter view that refuses every text but "ok" and records its calls.
class RecordingView : public CVectorViewParm {
public:
    // A nonzero result accepts the text. Each offer is recorded before the decision, so refused
    // texts show up in the list as well.
    int OnAcceptEditData(CTextParm* parm, CString text) override {
        offered.push_back(text);
        return text == L"ok" || text == L"700";
    }
    void OnEndEdit(CTextParm* parm) override {
        ended.push_back(parm->GetParmName());
        // The override itself returns the state to 0, which the editing tests read through
        // EditState().
        m_nEditState = 0;
    }
    int EditState() const { return m_nEditState; }
    std::vector<CString> offered;
    std::vector<CString> ended;
};

// Marks the top right corner of the stirrup with a red square, through the
// transform it is handed, and records what it was handed.
class MarkingHook : public CVectorSpecInfoHook {
public:
    void DrawSpecInfo(CDC* dc, const CGraphicDocument& document, const CVectorViewCoordTran& coordTran) override {
        documents.push_back(&document);
        transforms.push_back(&coordTran);
        // Despite its name, DPToLP_Double takes a point of the drawing and gives its place in the
        // window; the tests here use it in that direction throughout.
        const CGePoint2d corner = coordTran.DPToLP_Double(CGePoint2d(400, 600));
        // Three pixels to each side of the corner make a square of 7 x 7, the 49 pixels counted
        // later.
        dc->FillSolidRect(int(corner.x) - 3, int(corner.y) - 3, 7, 7, kRed);
    }
    // Addresses only, compared by identity: the hook must get the very objects the caller set, not
    // copies.
    std::vector<const CGraphicDocument*> documents;
    std::vector<const CVectorViewCoordTran*> transforms;
};

// Each test gets a fresh window with the stirrup loaded. A failed ASSERT in SetUp keeps the test
// body from running on a view that does not exist.
struct ViewFixture : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(host.Open());
        ASSERT_TRUE(view.Create(0, CRect(0, 0, 400, 300), &host, 100));
        ASSERT_TRUE(loadSource(view, kStirrup));
    }
    // Looks the editor up by its id each time, so a null result means that no editor is open. A
    // pointer kept across Enter or Escape would refer to a closed one.
    CWnd* editor() { return view.GetDlgItem(CVectorViewParm::kEditorId); }

    // Declared before the view and therefore destroyed after it, so the parent outlives its child.
    HostWindow host;
    RecordingView view;
};

}  // namespace

TEST(VectorViewDocument, LoadsWithoutAWindowAndKeepsTheDrawingOnDamagedBytes) {
    CVectorView view;
    ASSERT_TRUE(loadSource(view, kStirrup));
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 4);

    CByteArray bytes = drawingBytes(L"line 0,0 10,0\n");
    // Nothing at all, the first half, and the whole without its last byte. The source of these
    // bytes has one line, so a count of 4 afterwards can only be the stirrup.
    for (INT_PTR cut : {INT_PTR(0), bytes.GetSize() / 2, bytes.GetSize() - 1}) {
        CString error;
        EXPECT_FALSE(view.LoadFile(bytes.GetData(), size_t(cut), &error)) << cut;
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 4) << cut;
    }
}

TEST_F(ViewFixture, ZoomAllFitsTheDrawingInsideTheMargin) {
    view.SetZoomAllMargin(20);
    view.ZoomAll();
    const CGeExtents2d extents = view.GetDocument()->GetExtents();
    // The y axis of the drawing points up and that of the window down, so the top left corner has
    // the smallest x and the largest y.
    const CGePoint2d topLeft = view.GetVectorViewCoordTran()->DPToLP_Double(
        CGePoint2d(extents.minPoint.x, extents.maxPoint.y));
    const CGePoint2d bottomRight = view.GetVectorViewCoordTran()->DPToLP_Double(
        CGePoint2d(extents.maxPoint.x, extents.minPoint.y));
    // Half a pixel of tolerance around the margin of 20; the far limits are 400 - 20 and 300 - 20.
    EXPECT_GE(topLeft.x, 19.5);
    EXPECT_GE(topLeft.y, 19.5);
    EXPECT_LE(bottomRight.x, 380.5);
    EXPECT_LE(bottomRight.y, 280.5);
    // The height decides: it fills the room between the margins.
    CRect client;
    view.GetClientRect(&client);
    // The margin counts twice, above and below: a client height of 300 would leave 260 for the
    // drawing.
    EXPECT_NEAR(bottomRight.y - topLeft.y, client.Height() - 40.0, 0.5);
}

TEST_F(ViewFixture, PaintsTheOutlineAndTheParameterTexts) {
    Canvas canvas(400, 300);
    view.VectorPaint(&canvas.dc);
    // The left side of the stirrup: a vertical black line.
    const CGePoint2d side = view.GetVectorViewCoordTran()->DPToLP_Double(CGePoint2d(0, 300));
    const int x = int(std::lround(side.x));
    const int y = int(std::lround(side.y));
    // Three columns allow for the rounding of x. Of the ten rows, more than half must hold black.
    EXPECT_GT(countPixels(canvas, CRect(x - 1, y - 5, x + 2, y + 5), kBlack), 5);
    // Inside the stirrup, away from the hook, nothing is drawn.
    const CGePoint2d inside = view.GetVectorViewCoordTran()->DPToLP_Double(CGePoint2d(300, 150));
    EXPECT_EQ(canvas.at(int(inside.x), int(inside.y)), kWhite);
    // The text B sits below the bottom side.
    const CTextParm* b = textParm(view, L"B");
    const CPoint textCentre = centreOf(view, *b);
    // The centre of a text may fall between strokes, so a few black pixels in a box around it are
    // asked for instead of one exact pixel.
    EXPECT_GT(
        countPixels(canvas, CRect(textCentre.x - 15, textCentre.y - 10, textCentre.x + 15, textCentre.y + 10), kBlack),
        3);
}

TEST_F(ViewFixture, RendersOffScreenIntoARectangle) {
    CVectorGraphic graphic;
    CVectorViewCoordTran coordTran;
    // The renderer works with a transform owned by the caller, which has to live as long as the
    // renderer uses it.
    graphic.SetVectorViewCoordTran(&coordTran);
    graphic.SetZoomAllMargin(10);
    graphic.SetDocument(view.GetDocument());
    ASSERT_TRUE(graphic.ZoomAll(CRect(100, 50, 250, 150)));
    Canvas canvas(400, 300);
    // A green ground tells pixels the renderer leaves alone from white ones it paints.
    canvas.dc.FillSolidRect(0, 0, 400, 300, RGB(0, 255, 0));
    graphic.OnDraw(&canvas.dc);
    // This point lies outside the target rectangle and must keep its green; the strip to the left
    // of the rectangle must stay free of black too.
    EXPECT_EQ(canvas.at(50, 20), RGB(0, 255, 0));
    EXPECT_GT(countPixels(canvas, CRect(100, 50, 250, 150), kBlack), 100);
    EXPECT_EQ(countPixels(canvas, CRect(0, 0, 100, 300), kBlack), 0);

    CVectorGraphic empty;
    // Without a document there is nothing to fit, and ZoomAll says so by its result.
    EXPECT_FALSE(empty.ZoomAll(CRect(0, 0, 10, 10)));
}

TEST_F(ViewFixture, TheRendererLetsItsHookDrawOverThePaintedDrawing) {
    CVectorGraphic graphic;
    CVectorViewCoordTran coordTran;
    graphic.SetVectorViewCoordTran(&coordTran);
    graphic.SetDocument(view.GetDocument());
    MarkingHook hook;
    graphic.SetSpecInfoHook(&hook);
    ASSERT_TRUE(graphic.ZoomAll(CRect(100, 50, 250, 150)));
    Canvas canvas(400, 300);
    graphic.OnDraw(&canvas.dc);
    EXPECT_EQ(hook.documents, std::vector<const CGraphicDocument*>{view.GetDocument()});
    EXPECT_EQ(hook.transforms, std::vector<const CVectorViewCoordTran*>{&coordTran});
    // The corner lies on the outline: the mark covers the painted lines, so it came after them.
    const CGePoint2d corner = coordTran.DPToLP_Double(CGePoint2d(400, 600));
    // All 49 pixels must be red. Had the outline been drawn after the hook, black pixels would
    // cross the square at this corner.
    EXPECT_EQ(
        countPixels(canvas, CRect(int(corner.x) - 3, int(corner.y) - 3, int(corner.x) + 4, int(corner.y) + 4), kRed),
        49);
    EXPECT_GT(countPixels(canvas, CRect(100, 50, 250, 150), kBlack), 100);

    // Without a drawing there is nothing to draw over.
    graphic.SetDocument(nullptr);
    graphic.OnDraw(&canvas.dc);
    // Still the one call from the first drawing: without a document OnDraw does not reach the
    // hook.
    EXPECT_EQ(hook.documents.size(), 1u);
}

TEST_F(ViewFixture, HitsTextParametersOnly) {
    CTextParm* h = textParm(view, L"H");
    EXPECT_EQ(view.HitTextParm(centreOf(view, *h)), h);
    const CGePoint2d onLine = view.GetVectorViewCoordTran()->DPToLP_Double(CGePoint2d(0, 300));
    // A point on the outline is part of the drawing but not a parameter text, so there is no hit.
    EXPECT_EQ(view.HitTextParm(CPoint(int(onLine.x), int(onLine.y))), nullptr);
}

TEST_F(ViewFixture, AClickOpensTheEditorAndEnterTakesAnAcceptedText) {
    CTextParm* h = textParm(view, L"H");
    click(view, centreOf(view, *h));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(view.GetEditParm(), h);
    EXPECT_EQ(view.EditState(), 1);
    EXPECT_EQ(editor()->GetWindowText(), CString(L"600"));

    // "700" is one of the two texts the recording view accepts; its other one is "ok".
    typeInto(*editor(), L"700");
    key(*editor(), VK_RETURN);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(h->GetText(), CString(L"700"));
    // Accepting the text ends the edit once, for the parameter that was clicked.
    EXPECT_EQ(view.ended, std::vector<CString>{L"H"});
    EXPECT_EQ(view.EditState(), 0);
}

TEST_F(ViewFixture, ARefusedTextKeepsTheEditorOpenAndEscapeDropsIt) {
    CTextParm* h = textParm(view, L"H");
    click(view, centreOf(view, *h));
    typeInto(*editor(), L"abc");
    key(*editor(), VK_RETURN);
    // The refusal leaves the editor standing with the parameter unchanged, and OnEndEdit has not
    // been called.
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(view.offered, std::vector<CString>{L"abc"});
    EXPECT_EQ(h->GetText(), CString(L"600"));
    EXPECT_TRUE(view.ended.empty());

    key(*editor(), VK_ESCAPE);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(h->GetText(), CString(L"600"));
    // Escape closes the editor without that call too, so OnEndEdit stands for an accepted text,
    // not for any closing.
    EXPECT_TRUE(view.ended.empty());
}

TEST_F(ViewFixture, TabTakesTheTextAndEditsTheNextParameter) {
    click(view, centreOf(view, *textParm(view, L"H")));
    typeInto(*editor(), L"ok");
    key(*editor(), VK_TAB);
    EXPECT_EQ(textParm(view, L"H")->GetText(), CString(L"ok"));
    ASSERT_NE(editor(), nullptr);
    // B follows H in the drawing, so it is the next one to be edited.
    EXPECT_EQ(view.GetEditParm(), textParm(view, L"B"));
}

TEST_F(ViewFixture, AClickElsewhereOffersTheTextAndAClickOffTextsOpensNothing) {
    click(view, centreOf(view, *textParm(view, L"B")));
    typeInto(*editor(), L"ok");
    // A point near the corner, away from both texts: the click takes the open edit and starts no
    // new one.
    click(view, CPoint(2, 2));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(textParm(view, L"B")->GetText(), CString(L"ok"));
}

TEST_F(ViewFixture, ResetEmptiesTheDrawingAndDropsTheEdit) {
    click(view, centreOf(view, *textParm(view, L"B")));
    // Reset happens while the editor is open on a parameter that is about to vanish with the
    // drawing, so the editor must go as well.
    view.ResetVectorView();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 0);
}

TEST_F(ViewFixture, TheFocusMovingToAnotherControlOffersTheText) {
    // Placed at x 450, to the right of the view, which ends at 400. It is a second child of the
    // host that can take the focus.
    HWND button = CreateWindowExW(0, L"BUTTON", L"b", WS_CHILD | WS_VISIBLE, 450, 10, 60, 24, host.m_hWnd, nullptr,
                                  nullptr, nullptr);
    click(view, centreOf(view, *textParm(view, L"B")));
    typeInto(*editor(), L"ok");
    ::SetFocus(button);
    // The pending messages are handled before the result is checked, so the test also holds if the
    // edit is finished by a posted message.
    pump();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(textParm(view, L"B")->GetText(), CString(L"ok"));
    DestroyWindow(button);
}

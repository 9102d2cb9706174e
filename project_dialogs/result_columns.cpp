/*
 * Reads the column captions and names out of a grid layout written as XML, and converts the
 * hidden-column setting between one string and a list of names. ResultColumnsOf runs expat over
 * the layout in one call, and ColumnReader's two callbacks track the element depth to pick out the
 * header sections. Nothing is kept between calls.
 */
#include "project_dialogs/result_columns.h"

#include <baseclass/fun.h>
#include <expat.h>

#include <cstring>

namespace project_dialogs {

// The first section has an empty caption, so ResultColumnsOf lists 15 of the 16 columns, starting
// with gjlb. The names are what a hidden-column setting would refer to, so renaming one here
// breaks the match with stored settings.
const wchar_t kResultGridLayout[] =
    L"<?xml version=\"1.0\" encoding=\"GB2312\" ?><GridSet><GridHeaderFace>"
    L"<Section Alignment=\"left\" Caption=\"\" Width=\"30\" ColumnName=\"index\" WordWrap=\"true\" Enable=\"0\"/>"
    L"<Section Alignment=\"left\" Caption=\"钢筋类别\" Width=\"120\" ColumnName=\"gjlb\"/>"
    L"<Section Alignment=\"left\" Caption=\"钢筋级别\" Width=\"60\" ColumnName=\"gjjb\"/>"
    L"<Section Alignment=\"left\" Caption=\"直径(mm)\" Width=\"60\" ColumnName=\"zj\"/>"
    L"<Section Alignment=\"left\" Caption=\"根数\" Width=\"60\" ColumnName=\"gs\"/>"
    L"<Section Alignment=\"left\" Caption=\"简图\" Width=\"180\" ColumnName=\"jt\"/>"
    L"<Section Alignment=\"left\" Caption=\"计算公式\" Width=\"140\" ColumnName=\"jsgs\" WordWrap=\"true\" Enable=\"0\"/>"
    L"<Section Alignment=\"left\" Caption=\"弯钩\" Width=\"60\" ColumnName=\"wg\" Enable=\"0\"/>"
    L"<Section Alignment=\"left\" Caption=\"搭接值\" Width=\"60\" ColumnName=\"dj\" Enable=\"0\"/>"
    L"<Section Alignment=\"left\" Caption=\"长度(mm)\" Width=\"60\" ColumnName=\"cd\" Enable=\"0\"/>"
    L"<Section Alignment=\"left\" Caption=\"总重(kg)\" Width=\"60\" ColumnName=\"zz\"/>"
    L"<Section Alignment=\"left\" Caption=\"搭接形式\" Width=\"80\" ColumnName=\"djxs\"/>"
    L"<Section Alignment=\"left\" Caption=\"接头个数\" Width=\"80\" ColumnName=\"jtgs\"/>"
    L"<Section Alignment=\"left\" Caption=\"公式描述\" Width=\"300\" ColumnName=\"gsms\" WordWrap=\"true\" Enable=\"0\"/>"
    L"<Section Alignment=\"left\" Caption=\"锚头形式\" Width=\"80\" ColumnName=\"mtxs\"/>"
    L"<Section Alignment=\"left\" Caption=\"锚头个数\" Width=\"80\" ColumnName=\"mtgs\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"20\"/><Rows Height=\"36\"/>"
    L"<FixedPart count=\"1\" Flat=\"true\" GridColor=\"false\"/></GridStytle></GridSet>";

namespace {

// With length -1 the count includes the terminator: "zj" gives n = 3, and ReleaseBuffer keeps 2
// characters. Empty text gives 1 and a failed conversion 0; both return an empty string.
CString fromUtf8(const char* text) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    CString out;
    if (n > 1) {
        MultiByteToWideChar(CP_UTF8, 0, text, -1, out.GetBuffer(n), n);
        out.ReleaseBuffer(n - 1);
    }
    return out;
}

// Collects Caption and ColumnName of the children of every GridHeaderFace
// (any case) under the document element; nothing else of the layout is read.
struct ColumnReader {
    // Borrowed from the caller of ResultColumnsOf; it must outlive the parse.
    std::vector<std::pair<CString, CString>>* columns;
    int depth = 0;
    bool inHeader = false;

    static void onStart(void* data, const char* name, const char** attrs) {
        auto* self = static_cast<ColumnReader*>(data);
        ++self->depth;
        // Depth 1 is the document element, 2 its children, 3 the sections. The flag is set anew
        // for each depth 2 element, so the children of GridStytle are not taken for columns.
        if (self->depth == 2) self->inHeader = _stricmp(name, "GridHeaderFace") == 0;
        if (self->depth != 3 || !self->inHeader) return;
        CString caption, columnName;
        // Expat passes names and values alternately, ended by a null name. It hands them over as
        // UTF-8 whatever the input encoding.
        for (int i = 0; attrs[i]; i += 2) {
            if (strcmp(attrs[i], "Caption") == 0) caption = fromUtf8(attrs[i + 1]);
            if (strcmp(attrs[i], "ColumnName") == 0) columnName = fromUtf8(attrs[i + 1]);
        }
        // A section with a caption but no ColumnName is still listed, with an empty name.
        if (!caption.IsEmpty()) self->columns->emplace_back(caption, columnName);
    }
    static void onEnd(void* data, const char*) {
        auto* self = static_cast<ColumnReader*>(data);
        // The test sees the depth before the decrement, so the flag drops when the depth 2 element
        // itself closes, not one of its sections.
        if (self->depth-- == 2) self->inHeader = false;
    }
};

}  // namespace

bool ResultColumnsOf(const CString& layout, std::vector<std::pair<CString, CString>>& columns) {
    columns.clear();
    // The encoding given here overrides the one declared in the text. The layout says GB2312, but
    // in memory it is a UTF-16 string, and obeying the declaration would make the parse fail.
    XML_Parser parser = XML_ParserCreate("UTF-16LE");
    if (!parser) return false;
    ColumnReader reader{&columns};
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(parser, &ColumnReader::onStart, &ColumnReader::onEnd);
    // The length is in bytes, two per character. XML_TRUE marks the input as complete, so an empty
    // or cut-off layout is an error.
    const bool ok = XML_Parse(parser, reinterpret_cast<const char*>(layout.GetString()),
                              int(layout.GetLength() * sizeof(wchar_t)), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    // The callbacks have already run for the sections before the error, so the partial list is
    // dropped.
    if (!ok) columns.clear();
    return ok;
}

std::vector<CString> HiddenColumnNames(const CString& setting) {
    CStringArray parts;
    KwMfc::Fun::Split(setting, L";", parts);
    std::vector<CString> names;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) names.push_back(parts[i]);
    return names;
}

// zj and gs give "zj;gs"; an empty list gives an empty setting. A name must not contain ';', or it
// would be read back as two.
CString HiddenColumnSetting(const std::vector<CString>& names) {
    CString setting;
    for (size_t i = 0; i < names.size(); ++i) setting += (i ? L";" : L"") + names[i];
    return setting;
}

}  // namespace project_dialogs

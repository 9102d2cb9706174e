// The rules of the other-rebar editor, window-free: which notations a
// component type allows, the titles and captions, the default shape of a new
// row, the shape assignments of a row, the figure list, the conversion of
// customised ids between the editor ("Z3") and the host (the numeric log id),
// and the row check before OK.
//
// Rows are QTGJ rows (dataservice/qtgj.h), counted from 1 as the dataset
// counts them. Customised shapes are read from the open project.
#pragma once

#include <dataset/dataset.h>
#include <mfc/cstring.h>

#include <functional>

namespace otherrebar {

// The notation of rows made from a drawn or picked customised shape.
inline constexpr const wchar_t* kCustomisedNotation = L"4B22";

// The pattern list the notation column of a component type allows.
CString NotationPatterns(int typeCode);
// 1 when the (upper-case) notation fits the type's patterns; type 501 also
// takes a plain distribution ("A8@200", "B12-150").
int CheckNotation(int typeCode, const CString& notation);
// 1 for a positive whole number ("1", "12"; not "0", "00", "-2", "1.5", "").
int IsPositiveCount(const CString& count);

// The window title for an empty title member: by family; "" keeps the template's.
CString TitleOf(int typeCode);
// The notation column's caption.
CString NotationCaption(int stirrupFlag, int typeCode, const CString& title);
// The figure of a new row from the default figure number.
int DefaultFigure(const CString& defaultFigure, int typeCode);
// 1 when the shape id names a customised shape (it holds "Z" or "z").
int IsCustomisedId(const CString& id);

// The row numbers 1..n into the index field.
void Renumber(NDataModelDataSet& rows);
// Gives the row a system shape; a row whose th (or jt, byJt) already holds
// the figure keeps its parameters. byJt also names the row "其他钢筋".
void AssignSystemShape(NDataModelDataSet& rows, int row, int figure, bool byJt = false);
// Gives the row the project's customised shape with its parameters and
// formula (both emptied when the shape has no parameter set); a row whose th
// (or jt, byJt) already holds the id is left alone.
void AssignCustomisedShape(NDataModelDataSet& rows, int row, const CString& id, bool byJt = false);

// The th of every row, each followed by ';'.
CString FigureList(const NDataModelDataSet& rows);
// Turns the numeric log ids of customised shapes into their "Z" ids (load).
// A number that names no shape of the project stays as it is.
void LogIdsToCustomisedIds(NDataModelDataSet& rows);
// Turns every customised id into its log id and writes th into jt (OK); 0
// and nothing changed when a customised shape is missing.
int CustomisedIdsToLogIds(NDataModelDataSet& rows);

// The lines of the row check, "" when every row passes. customisedExists
// answers whether a customised id names a shape of the project.
CString CheckRows(const NDataModelDataSet& rows, int typeCode, int stirrupFlag,
                  const std::function<bool(const CString&)>& customisedExists);
// The project's answer for customisedExists.
bool CustomisedShapeExists(const CString& id);

}  // namespace otherrebar

// The exchange file of customised shapes: a SQLite file holding the one
// table of the project's customised shapes. Export writes every customised
// shape of the open project into it; import makes the project's table a
// copy of the file's valid rows, in one transaction.
#pragma once

#include <mfc/cstring.h>

namespace diagrams {

// Whether a file extension (without the dot) names an exchange file:
// "kwjt" or "kwdb", in any case.
bool IsCsShapeFileExtension(const CString& extension);

// Replaces the open project's customised shapes by the valid rows of the
// file (an id holding "Z", a customised log id; each id and log id once),
// reading the file without ever writing it. The number of rows written; -1
// with the reason in error when the file cannot be opened, is no exchange
// file, holds no valid row or the project cannot take them: the project's
// shapes then stay as they were.
int ImportCsShapeFile(const CString& path, CString& error);

// Writes every customised shape of the open project into the file, which is
// created when missing and whose earlier rows are replaced. The number of
// rows written, or -1 with the reason in error (the file then stays as it was).
int ExportCsShapeFile(const CString& path, CString& error);

}  // namespace diagrams

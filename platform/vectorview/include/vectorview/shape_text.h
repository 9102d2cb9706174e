// The shape text: a readable source of a drawing, one drawable per line, kept
// under source control and turned into drawing files.
//
//   # a comment; blank lines are skipped too
//   line 0,0 300,0 name=LX info="100"
//   circle at=150,250 r=40
//   arc at=150,250 r=40 from=0 to=135 name=R1
//   text "说明" at=150,-60 h=40 align=center
//   textparm L1 "300" at=150,-60 h=40 type=2 rule="" des="长度" msg="m1" link="L3=L1+L2|L1>L4"
//   pline closed 0,0 300,0 300,500 0,500 | v0 name=1 info="1|上\1;下\2;" | v2 name=B info="20"
//
// Words are separated by blanks. A value is a bare word or a text in double
// quotes; inside quotes a doubled quote stands for one quote and every other
// character, the backslash included, stands for itself. A bare word holds no
// quote, '=' or '|'. Numbers are decimal ("-20", "0.5", "1e3"); a point is x,y.
//
// A line and a polyline list their points; every other drawable gives its
// place with at=. A text gives its text, a text parameter its name and then
// its text (write "" for an empty one). Attributes are key=value, each at most
// once, in any order:
//   all kinds          color=#RRGGBB                       default #000000
//   text, textparm     at=x,y h=height                     required
//                      align=left|center|right             default left
//   textparm           type=short rule= des= msg= link=    default 0 and empty
//   line, circle, arc  name= info=                         default empty
//   circle, arc        at=x,y r=radius                     required
//   arc                from=degrees to=degrees             required, counter-clockwise
//   pline              the word closed before the points, at least two points;
//                      then a group "| vK name= info=" for each vertex K (from 0)
//                      that carries a name or an info
// Texts are anchored on their bottom edge. Coordinates go from -1e7 to 1e7,
// with y pointing up; heights and radii are above 0; angles from -360 to 360.
#pragma once

#include "graphic_document.h"

#include "vectorview/export.h"

namespace kwvectorview {

// Builds the drawing of a shape text. On success the document holds exactly
// its drawables; on failure the document is left as it was and `error` names
// the line ("line 3: ...") and what is wrong.
VECTORVIEW_API BOOL ParseShapeText(const CString& source, CGraphicDocument& document, CString& error);

// Reads a shape file (UTF-8, with or without a byte-order mark) and parses it;
// errors begin with the path.
VECTORVIEW_API BOOL LoadShapeText(const CString& path, CGraphicDocument& document, CString& error);

}  // namespace kwvectorview

// The XML form of a dataset, written on one line (shown here on several):
//
//   <DataSet>
//     <Fields><Field Name="id" Type="3"/><Field Name="name" Type="15"/></Fields>
//     <Rows><Row v0="1" v1="梁"/><Row v0="2"/></Rows>
//   </DataSet>
//
// Attribute vN holds the text form of field N's value (see cell.h); an empty
// cell has no attribute. A text that XML cannot carry (control characters,
// unpaired surrogates) is written as eN, the base64 of its UTF-16LE bytes.
// Readers accept whitespace between the elements, a declaration and comments.
#pragma once

#include "dataset/dataset.h"

#include <optional>
#include <string>
#include <string_view>

namespace kwdataset {

struct XmlDataSet {
    std::vector<NDataModelField> fields;
    // Per field, one cell per row, of the kinds of the text's own fields.
    std::vector<std::vector<NDataModelCell>> columns;
    size_t rowCount = 0;
};

// Whether a name or text can stand in XML as it is.
bool isXmlSafe(std::wstring_view text);

// The text of the rows held in the slots of order, in that order; columns
// holds each field's cells by slot. Throws std::bad_alloc when memory runs
// out or the text would be too long for a CString.
CString writeXml(const std::vector<NDataModelField>& fields, const std::vector<std::vector<NDataModelCell>>& columns,
                 const std::vector<uint32_t>& order);

// Nothing when the text is not well-formed XML of the layout above, or a
// value is not of its field's type, or the document is too large to hold.
std::optional<XmlDataSet> readXml(std::wstring_view xml);

}  // namespace kwdataset

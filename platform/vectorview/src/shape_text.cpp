/*
 * Reads drawables from lines of text and puts them into a document. Each line that is not blank or
 * a comment goes through tokenize, statementOf and buildDrawable, which picks a builder by the
 * first word. Any fault is thrown by fail as a ShapeTextError; ParseShapeText catches it and adds
 * the line number, and LoadShapeText adds the path. Drawables gather in a separate document first,
 * so a faulty line leaves the caller's drawing untouched.
 */
#include "vectorview/shape_text.h"

#include <charconv>
#include <cstdarg>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A fault in the line being read; the caller adds the line number.
struct ShapeTextError {
    CString message;
};

// Takes a printf format, so strings are passed as GetString() and not as CString objects. Being
// noreturn, it may end a function that has to return a value.
[[noreturn]] void fail(const wchar_t* format, ...) {
    ShapeTextError error;
    va_list args;
    va_start(args, format);
    error.message.FormatV(format, args);
    va_end(args);
    throw error;
}

// ---- Words of a line ----

struct Token {
    // Quoted text has its own kind so that "|" in quotes is a value and not a separator, and so
    // that a quoted word cannot open a line.
    enum Kind { word, quoted, attribute, bar };
    Kind kind;
    CString key;   // attributes only
    CString text;  // the word, the quoted text, or the attribute's value
};

bool isBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

bool isKey(const CString& key) {
    if (key.IsEmpty()) return false;
    for (int i = 0; i < key.GetLength(); ++i)
        if (!((key[i] >= L'a' && key[i] <= L'z') || (key[i] >= L'A' && key[i] <= L'Z'))) return false;
    return true;
}

// Reads the quoted text that starts at `pos` and moves `pos` past it.
CString readQuoted(const CString& line, int& pos) {
    CString text;
    // Starts behind the opening quote. A doubled quote stands for one quote in the text: "5""
    // pipe" is read as 5" pipe.
    for (++pos;; ++pos) {
        if (pos >= line.GetLength()) fail(L"the quote is not closed");
        if (line[pos] != L'"') {
            text += line[pos];
        } else if (pos + 1 < line.GetLength() && line[pos + 1] == L'"') {
            text += L'"';
            ++pos;
        } else {
            ++pos;
            break;
        }
    }
    // Without this, "a"b would pass as two values although no blank parts them.
    if (pos < line.GetLength() && !isBlank(line[pos])) fail(L"a blank must follow the closing quote");
    return text;
}

// Sorts a word without quotes: | is a bar, r=5 is an attribute with key r and value 5, and 0,0 is
// a plain word. Both a|b and a=b=c are refused, since the writer may have left out blanks or
// quotes.
Token bareToken(const CString& word) {
    if (word == L"|") return {Token::bar, CString(), word};
    if (word.Find(L'|') >= 0) fail(L"'|' stands alone between groups: quote the value in \"%s\"", word.GetString());
    int equals = word.Find(L'=');
    if (equals < 0) return {Token::word, CString(), word};
    CString key = word.Left(equals);
    CString value = word.Mid(equals + 1);
    if (!isKey(key)) fail(L"\"%s\" is not key=value with a key of letters", word.GetString());
    if (value.Find(L'=') >= 0) fail(L"quote the value of %s=: it holds '='", key.GetString());
    return {Token::attribute, key, value};
}

std::vector<Token> tokenize(const CString& line) {
    std::vector<Token> tokens;
    // Checked over the whole line before splitting, so quoted text cannot hold control characters
    // either, apart from tabs.
    for (int i = 0; i < line.GetLength(); ++i)
        if (line[i] < L' ' && line[i] != L'\t') fail(L"control character %d in the line", int(line[i]));
    int pos = 0;
    for (;;) {
        while (pos < line.GetLength() && isBlank(line[pos])) ++pos;
        if (pos >= line.GetLength()) return tokens;
        if (line[pos] == L'"') {
            tokens.push_back({Token::quoted, CString(), readQuoted(line, pos)});
            continue;
        }
        // The word also ends at a quote. For name="A B" it is name= and the quoted part is read on
        // its own, which lets the value hold blanks.
        int start = pos;
        while (pos < line.GetLength() && !isBlank(line[pos]) && line[pos] != L'"') ++pos;
        CString word = line.Mid(start, pos - start);
        if (pos < line.GetLength() && line[pos] == L'"') {
            // key="value"
            if (!isKey(word.Left(word.GetLength() - 1)) || word.Right(1) != L"=")
                fail(L"a quote inside \"%s\": quote the whole value", word.GetString());
            tokens.push_back({Token::attribute, word.Left(word.GetLength() - 1), readQuoted(line, pos)});
            continue;
        }
        tokens.push_back(bareToken(word));
    }
}

// ---- Values ----

double number(const CString& text, const wchar_t* what) {
    // The filter keeps out inf and nan, which from_chars would accept, and leaves only ASCII, so
    // the cast to char loses nothing.
    std::string narrow;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t ch = text[i];
        bool allowed = (ch >= L'0' && ch <= L'9') || ch == L'.' || ch == L'-' || ch == L'+' || ch == L'e' || ch == L'E';
        if (!allowed) fail(L"%s \"%s\" is not a number", what, text.GetString());
        narrow += char(ch);
    }
    double value = 0.0;
    const char* end = narrow.data() + narrow.size();
    auto [stop, ec] = std::from_chars(narrow.data(), end, value);
    // The whole text must be used up, so 1.5-2 is refused. So is +5: from_chars takes a plus sign
    // in an exponent, as in 1e+3, but not in front.
    if (narrow.empty() || ec != std::errc() || stop != end) fail(L"%s \"%s\" is not a number", what, text.GetString());
    return value;
}

double coordinate(const CString& text, const wchar_t* what) {
    double value = number(text, what);
    if (!kwvectorview::IsCoordinate(value)) fail(L"%s %s is not from -1e7 to 1e7", what, text.GetString());
    return value;
}

CGePoint2d point(const CString& text, const wchar_t* what) {
    // Splits at the first comma. In 1,2,3 the y part is then 2,3, which number refuses because of
    // its comma.
    int comma = text.Find(L',');
    if (comma < 0) fail(L"%s \"%s\" is not a point x,y", what, text.GetString());
    return CGePoint2d(coordinate(text.Left(comma), what), coordinate(text.Mid(comma + 1), what));
}

double size(const CString& text, const wchar_t* what) {
    double value = number(text, what);
    if (!kwvectorview::IsSize(value)) fail(L"%s %s is not above 0 and up to 1e7", what, text.GetString());
    return value;
}

double angle(const CString& text, const wchar_t* what) {
    double value = number(text, what);
    if (!kwvectorview::IsAngle(value)) fail(L"%s %s is not from -360 to 360", what, text.GetString());
    return value;
}

short shortNumber(const CString& text, const wchar_t* what) {
    std::string narrow;
    // Characters beyond ASCII become '?', which no number holds. A bare cast could turn them into
    // digits: U+0131 would be cut to 0x31, the digit 1.
    for (int i = 0; i < text.GetLength(); ++i) narrow += text[i] < 0x80 ? char(text[i]) : '?';
    int value = 0;
    const char* end = narrow.data() + narrow.size();
    auto [stop, ec] = std::from_chars(narrow.data(), end, value);
    // The value is read as an int and checked before it is narrowed, so 40000 is refused and does
    // not wrap round to a negative number.
    if (narrow.empty() || ec != std::errc() || stop != end || value < std::numeric_limits<short>::min() ||
        value > std::numeric_limits<short>::max())
        fail(L"%s \"%s\" is not a whole number from -32768 to 32767", what, text.GetString());
    return short(value);
}

int hexDigit(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
    return -1;
}

COLORREF color(const CString& text) {
    int channel[3] = {};
    bool valid = text.GetLength() == 7 && text[0] == L'#';
    // Channel c has its digits at 1 + 2c and 2 + 2c: #FF8000 gives 255, 128 and 0. A bad digit
    // ends the loop, and the channel value made from its -1 is never used because fail follows.
    for (int c = 0; valid && c < 3; ++c) {
        int high = hexDigit(text[1 + 2 * c]);
        int low = hexDigit(text[2 + 2 * c]);
        valid = high >= 0 && low >= 0;
        channel[c] = high * 16 + low;
    }
    if (!valid) fail(L"color \"%s\" is not #RRGGBB", text.GetString());
    return RGB(channel[0], channel[1], channel[2]);
}

int alignment(const CString& text) {
    if (text == L"left") return CText::alignLeft;
    if (text == L"center") return CText::alignCenter;
    if (text == L"right") return CText::alignRight;
    fail(L"align \"%s\" is not left, center or right", text.GetString());
}

// ---- Statements ----

// The attributes of a group; each must be taken by the drawable, once.
class Attributes {
public:
    void add(const Token& token) {
        if (find(token.key)) fail(L"%s= is given twice", token.key.GetString());
        m_items.push_back({token, false});
    }
    // Looking a value up also marks it as taken, which checkAllTaken relies on. The pointer leads
    // into m_items, so it must not be kept across a call of add.
    const CString* optional(const wchar_t* key) {
        Item* item = find(key);
        if (!item) return nullptr;
        item->taken = true;
        return &item->token.text;
    }
    const CString& required(const wchar_t* key, const CString& kind) {
        const CString* value = optional(key);
        if (!value) fail(L"%s needs %s=", kind.GetString(), key);
        return *value;
    }
    // A missing attribute and one given as empty text look the same to the caller.
    CString text(const wchar_t* key) {
        const CString* value = optional(key);
        return value ? *value : CString();
    }
    // Must come after all lookups, since an attribute nobody has asked for yet counts as unknown.
    // This is how misspelled keys are caught.
    void checkAllTaken(const CString& kind) const {
        for (const Item& item : m_items)
            if (!item.taken) fail(L"%s takes no %s=", kind.GetString(), item.token.key.GetString());
    }

private:
    struct Item {
        Token token;
        bool taken;
    };
    Item* find(const CString& key) {
        for (Item& item : m_items)
            if (item.token.key == key) return &item;
        return nullptr;
    }
    std::vector<Item> m_items;
};

struct Group {
    std::vector<Token> positional;
    Attributes attributes;
};

// One line: the kind, its own group, and the groups after each '|'.
struct Statement {
    CString kind;
    Group main;
    std::vector<Group> extra;
};

Statement statementOf(const std::vector<Token>& tokens) {
    // Needs at least one token; ParseShapeText sees to that by skipping blank lines.
    if (tokens.front().kind != Token::word) fail(L"a line begins with the kind of drawable");
    Statement statement;
    statement.kind = tokens.front().text;
    Group* group = &statement.main;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == Token::bar) {
            // Adding a group may move the earlier ones in memory, so the pointer is set anew each
            // time. In pline 0,0 5,0 | v0 name=A the two points go to main, and v0 and name to
            // extra[0].
            statement.extra.emplace_back();
            group = &statement.extra.back();
        } else if (token.kind == Token::attribute) {
            group->attributes.add(token);
        } else {
            group->positional.push_back(token);
        }
    }
    return statement;
}

// Hands out the positional values of a group in order.
class Positional {
public:
    // Keeps references, so the tokens and the kind must outlive this object.
    Positional(const std::vector<Token>& tokens, const CString& kind) : m_tokens(tokens), m_kind(kind) {}
    bool more() const { return m_next < m_tokens.size(); }
    // Call it only after more() has returned true; it does no check of its own.
    const CString& peek() const { return m_tokens[m_next].text; }
    const CString& next(const wchar_t* what) {
        if (!more()) fail(L"%s needs %s", m_kind.GetString(), what);
        return m_tokens[m_next++].text;
    }
    // Called once the builder has taken its values, so that surplus ones are reported and not
    // dropped.
    void checkEnd() const {
        if (more()) fail(L"\"%s\" is more than %s takes", peek().GetString(), m_kind.GetString());
    }

private:
    const std::vector<Token>& m_tokens;
    const CString& m_kind;
    size_t m_next = 0;
};

// Sets both texts even when the attributes are missing; they are then empty.
void readParmAttributes(Attributes& attributes, CParmAttributes& parm) {
    parm.SetParmName(attributes.text(L"name"));
    parm.SetMsgInfo(attributes.text(L"info"));
}

void readText(Attributes& attributes, const CString& kind, CText& text) {
    text.SetInsertPoint(point(attributes.required(L"at", kind), L"at"));
    text.SetHeight(size(attributes.required(L"h", kind), L"h"));
    // Without align= the text keeps the alignment it was constructed with.
    if (const CString* align = attributes.optional(L"align")) text.SetAlignment(alignment(*align));
}

// Shared by circle and arc, which differ only in the two angles that buildArc adds.
void readCircle(Attributes& attributes, const CString& kind, CCircle& circle) {
    circle.SetCenter(point(attributes.required(L"at", kind), L"at"));
    circle.SetRadius(size(attributes.required(L"r", kind), L"r"));
    readParmAttributes(attributes, circle);
}

std::unique_ptr<CDrawable> buildText(Statement& s, Positional& values) {
    auto text = std::make_unique<CText>();
    text->SetText(values.next(L"its text"));
    readText(s.main.attributes, s.kind, *text);
    return text;
}

std::unique_ptr<CDrawable> buildTextParm(Statement& s, Positional& values) {
    auto parm = std::make_unique<CTextParm>();
    Attributes& attributes = s.main.attributes;
    // The order of these two calls is the order in the line: the name comes first, then the text.
    parm->SetParmName(values.next(L"a parameter name"));
    parm->SetText(values.next(L"its text"));
    readText(attributes, s.kind, *parm);
    if (const CString* type = attributes.optional(L"type")) parm->SetParmType(shortNumber(*type, L"type"));
    parm->SetParmRegularExp(attributes.text(L"rule"));
    parm->SetParmDes(attributes.text(L"des"));
    parm->SetMsgInfo(attributes.text(L"msg"));
    parm->SetParmModifedLinkExp(attributes.text(L"link"));
    return parm;
}

std::unique_ptr<CDrawable> buildLine(Statement& s, Positional& values) {
    auto line = std::make_unique<CLine>();
    line->SetStartPoint(point(values.next(L"a start point"), L"start point"));
    line->SetEndPoint(point(values.next(L"an end point"), L"end point"));
    readParmAttributes(s.main.attributes, *line);
    return line;
}

std::unique_ptr<CDrawable> buildCircle(Statement& s, Positional&) {
    auto circle = std::make_unique<CCircle>();
    readCircle(s.main.attributes, s.kind, *circle);
    return circle;
}

std::unique_ptr<CDrawable> buildArc(Statement& s, Positional&) {
    auto arc = std::make_unique<CArc>();
    readCircle(s.main.attributes, s.kind, *arc);
    arc->SetStartAngle(angle(s.main.attributes.required(L"from", s.kind), L"from"));
    arc->SetEndAngle(angle(s.main.attributes.required(L"to", s.kind), L"to"));
    return arc;
}

std::unique_ptr<CDrawable> buildPLine(Statement& s, Positional& values) {
    auto pline = std::make_unique<CPLine>();
    // The word counts as the closing mark in first place only; further on it would be read as a
    // point and refused.
    if (values.more() && values.peek() == L"closed") {
        // Steps over the word. The empty description cannot reach a message here, because more()
        // was true.
        values.next(L"");
        pline->SetClosed(TRUE);
    }
    while (values.more()) pline->AddVertex(point(values.next(L""), L"vertex"));
    if (pline->GetVertexCount() < 2) fail(L"pline needs at least two points");
    std::vector<bool> given(size_t(pline->GetVertexCount()), false);
    for (Group& group : s.extra) {
        CString vertex = group.positional.empty() ? CString() : group.positional.front().text;
        // The length is tested before vertex[0] is read, so an empty vertex never gets indexed.
        if (group.positional.size() != 1 || vertex.GetLength() < 2 || vertex[0] != L'v')
            fail(L"a group after '|' begins with its vertex, v0 for the first");
        int k = shortNumber(vertex.Mid(1), L"vertex");
        // Also catches v-1, which shortNumber reads as a valid -1. With three vertices, v0 to v2
        // pass.
        if (k < 0 || k >= pline->GetVertexCount())
            fail(L"%s: the pline has vertices v0 to v%d", vertex.GetString(), pline->GetVertexCount() - 1);
        // Compares numbers and not spellings, so v1 and v01 count as the same vertex.
        if (given[size_t(k)]) fail(L"%s is given twice", vertex.GetString());
        given[size_t(k)] = true;
        pline->SetSLineInfo(k, group.attributes.text(L"name"), group.attributes.text(L"info"));
        // Each group is checked under its vertex name, so the message points to the group at
        // fault.
        group.attributes.checkAllTaken(vertex);
    }
    return pline;
}

struct Kind {
    const wchar_t* name;
    // The builders share one signature so that they fit in the table. Those for circle and arc
    // ignore the positional values, and checkEnd then refuses any that were given.
    std::unique_ptr<CDrawable> (*build)(Statement&, Positional&);
};

// A new kind needs a row here; the message at the end of buildDrawable lists the names separately
// and has to be kept in step.
const Kind kKinds[] = {{L"text", buildText},     {L"textparm", buildTextParm}, {L"line", buildLine},
                       {L"circle", buildCircle}, {L"arc", buildArc},           {L"pline", buildPLine}};

std::unique_ptr<CDrawable> buildDrawable(const std::vector<Token>& tokens) {
    Statement statement = statementOf(tokens);
    for (const Kind& kind : kKinds) {
        if (statement.kind != kind.name) continue;
        // The other builders do not look at the extra groups, so without this test those groups
        // would vanish silently.
        if (!statement.extra.empty() && statement.kind != L"pline") fail(L"only a pline takes groups after '|'");
        Positional values(statement.main.positional, statement.kind);
        std::unique_ptr<CDrawable> drawable = kind.build(statement, values);
        // color= is common to all kinds and is taken here. It has to happen before checkAllTaken,
        // which would otherwise refuse it.
        if (const CString* pen = statement.main.attributes.optional(L"color")) drawable->SetPenColor(color(*pen));
        values.checkEnd();
        statement.main.attributes.checkAllTaken(statement.kind);
        return drawable;
    }
    fail(L"unknown drawable \"%s\" (text, textparm, line, circle, arc or pline)", statement.kind.GetString());
}

bool isComment(const CString& line) {
    CString trimmed(line);
    trimmed.TrimLeft(L" \t");
    // A # starts a comment only as the first character after blanks; later in a line it is data,
    // as in color=#FF0000.
    return trimmed.IsEmpty() || trimmed[0] == L'#';
}

CString readFileText(const CString& path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) fail(L"cannot open the file (error %lu)", GetLastError());
    // Closes the handle on every way out, including the exceptions thrown by fail.
    std::unique_ptr<void, decltype(&CloseHandle)> closer(file, &CloseHandle);
    LARGE_INTEGER fileSize{};
    // The limit also keeps the byte count within the DWORD and int that the calls below take.
    constexpr LONGLONG kMaxBytes = 16 * 1024 * 1024;
    if (!GetFileSizeEx(file, &fileSize) || fileSize.QuadPart > kMaxBytes) fail(L"the file is larger than 16 MB");
    std::string bytes(size_t(fileSize.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr) || read != bytes.size()))
        fail(L"cannot read the file (error %lu)", GetLastError());
    // Drops the UTF-8 byte order mark, which would otherwise become part of the first word.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    // MultiByteToWideChar fails on a length of 0, so an empty file would be reported as not being
    // UTF-8.
    if (bytes.empty()) return CString();
    // This first call only counts the wide characters and finds invalid bytes; the second one
    // converts.
    int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0);
    if (length <= 0) fail(L"the file is not UTF-8");
    CString text;
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), text.GetBufferSetLength(length),
                        length);
    // The length is given explicitly because the conversion of a counted buffer writes no
    // terminating zero.
    text.ReleaseBuffer(length);
    return text;
}

}  // namespace

namespace kwvectorview {

BOOL ParseShapeText(const CString& source, CGraphicDocument& document, CString& error) {
    CGraphicDocument built;
    int lineNumber = 0;
    try {
        // A last line without a line feed is read too, as end is then the length of the source and
        // the next start lies beyond it. The count goes up in the loop header, so skipped lines
        // are counted as well.
        for (int start = 0; start <= source.GetLength(); ++lineNumber) {
            int end = source.Find(L'\n', start);
            if (end < 0) end = source.GetLength();
            CString line = source.Mid(start, end - start);
            // Lines ending in CR LF leave a carriage return here, which tokenize would refuse as a
            // control character.
            line.TrimRight(L"\r");
            start = end + 1;
            if (isComment(line)) continue;
            // The built document takes ownership and deletes what it has gathered if a later line
            // fails.
            built.AddDrawable(buildDrawable(tokenize(line)).release());
        }
    } catch (const ShapeTextError& e) {
        // lineNumber counts from 0 and has not been raised yet for the line that failed, so + 1
        // gives the number an editor shows.
        error.Format(L"line %d: %s", lineNumber + 1, e.message.GetString());
        return FALSE;
    }
    // The document takes the drawing through its file form, which replaces its
    // drawables at once and checks every value once more.
    CByteArray bytes;
    CString problem;
    if (!built.SaveToBuffer(bytes, &problem) ||
        !document.LoadFromBuffer(bytes.GetData(), size_t(bytes.GetSize()), &problem)) {
        error = L"the drawing cannot be stored: " + problem;
        return FALSE;
    }
    return TRUE;
}

BOOL LoadShapeText(const CString& path, CGraphicDocument& document, CString& error) {
    CString text;
    try {
        text = readFileText(path);
    } catch (const ShapeTextError& e) {
        error = path + L": " + e.message;
        return FALSE;
    }
    if (!ParseShapeText(text, document, error)) {
        error = path + L": " + error;
        return FALSE;
    }
    return TRUE;
}

}  // namespace kwvectorview

// Times the dataset library on 100,000 rows of 10 fields, each operation
// beside a baseline measured in the same run, and prints both and their
// ratio:
//   XML save     - writing the same document from the parser's events
//                  (Expat has no writer of its own: the plain serialiser here)
//   XML load     - Expat parsing the same document (UTF-8) with empty handlers
//   two-key sort - std::stable_sort of plain structs with the same keys
//   filter       - the same condition over the same values held in a plain
//                  array, compared as the dataset compares them (integers
//                  that may be empty, empty first; texts as CStrings by their
//                  characters), collecting the matching rows. The plain
//                  arrays' texts are made row by row, every text field of a
//                  row in turn, as a dataset that reads rows makes them.
//                  The dataset is loaded afresh for it, so that its rows are
//                  in the arrays' order, and it must show the rows the loop
//                  found, in the same order.
//   DoSqlUpdate  - SQLite's own prepared INSERT loop in one transaction,
//                  with the same values, into a table of the same layout
// Each figure is the best of a few rounds. Not a test: it prints figures.
#include <dataset/sql_dataset.h>

#include <expat.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 3;
// Length of kFields and kTypes and of each row makeRows builds. fill indexes all three with it, so
// a new column has to be added to each of them, and to both CREATE TABLE texts.
constexpr int kFieldCount = 10;

// Positions matter more than names: sqliteInsertMs and main pick values out of a row by index,
// such as 1 for comtype, 5 for gj and 7 for sortid.
const wchar_t* const kFields[] = {L"id", L"comtype",  L"parmname", L"parmvalue", L"weight",
                                  L"gj", L"checkreg", L"sortid",   L"listdata",  L"ratio"};
// Runs parallel to kFields. main also reads it to choose which columns get a plain CString array.
const int kTypes[] = {DM_FIELD_INTEGER, DM_FIELD_INTEGER, DM_FIELD_WSTRING, DM_FIELD_WSTRING, DM_FIELD_FLOAT,
                      DM_FIELD_WSTRING, DM_FIELD_WSTRING, DM_FIELD_INTEGER, DM_FIELD_WSTRING, DM_FIELD_FLOAT};
// Used by the SQLite baseline. doSqlUpdateMs spells the same columns out again as wide text, and
// the two must stay alike for the comparison to hold.
const char kSchema[] =
    "CREATE TABLE Bench (id INTEGER, comtype INTEGER, parmname TEXT, parmvalue TEXT, weight REAL, gj TEXT, "
    "checkreg TEXT, sortid INTEGER, listdata TEXT, ratio REAL)";

// The rows as texts, the form SetAsString takes.
std::vector<std::vector<std::wstring>> makeRows() {
    const wchar_t* const names[] = {L"框架梁", L"次梁", L"暗柱", L"板", L"筏板"};
    const wchar_t* const rebars[] = {L"A8@100/200", L"4B22", L"2A8", L"C10@150", L"5A6.5+"};
    // The fixed seed gives the same rows on every run of a build, so figures from different runs
    // describe the same data.
    std::mt19937 random(20240601);
    // comtype has 899 possible values, so one value falls on about 111 of the 100,000 rows; pick
    // covers the five entries of names and of rebars.
    std::uniform_int_distribution<int> comtype(101, 999), pick(0, 4), number(0, 99999);
    std::vector<std::vector<std::wstring>> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        wchar_t weight[32], ratio[32];
        swprintf(weight, 32, L"%.3f", (i % 400) * 0.617);
        // Six significant digits: 99999 / 7.0 becomes "14285.6". This draw comes before the ones
        // in the list below, and moving it would change all the generated data.
        swprintf(ratio, 32, L"%.6g", number(random) / 7.0);
        // A braced list is evaluated left to right, which fixes the order of the random draws. For
        // i = 0 the id is "1", checkreg is "shuzhi" and sortid is "0"; for i = 1 checkreg is
        // empty.
        rows.push_back({std::to_wstring(i + 1), std::to_wstring(comtype(random)),
                        L"parm" + std::to_wstring(number(random)), names[pick(random)] + std::to_wstring(i % 97),
                        weight, rebars[pick(random)], i % 3 ? L"" : L"shuzhi", std::to_wstring(i % 50), L"是\\1;否\\0;",
                        ratio});
    }
    return rows;
}

// Works for either dataset class, since it needs only the field and row calls used here.
template <class Set>
void fill(Set& set, const std::vector<std::vector<std::wstring>>& rows) {
    // Columns are added only to a set that has none. Otherwise the positions below rely on the
    // set's own field order matching kFields.
    if (set.GetFieldCount() == 0)
        for (int f = 0; f < kFieldCount; ++f) set.AddField(kFields[f], kTypes[f]);
    for (const auto& values : rows) {
        int row = set.InsertRow(0);
        for (int f = 0; f < kFieldCount; ++f) set.SetAsString(f, row, values[size_t(f)].c_str());
    }
}

// Runs prepare before every round, outside the clock, and keeps the shortest time of timed: 12, 10
// and 11 ms give 10. Whatever timed changes has to be put back by prepare, or later rounds measure
// different work. What timed leaves after the last round stays for the caller to use.
double bestMs(const std::function<void()>& prepare, const std::function<void()>& timed) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        timed();
        best = std::min(best,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void report(const char* what, double ours, double baseline) {
    // A ratio above 1 means the dataset is slower: 30 ms against 20 ms prints 1.50.
    printf("%-15s %10.2f ms   baseline %10.2f ms   ratio %5.2f\n", what, ours, baseline, ours / baseline);
}

std::string utf8(const CString& text) {
    // The first call only asks for the byte count. As the length is passed explicitly, no
    // terminating zero is counted, and an empty text yields 0 and an empty string.
    int n = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), out.data(), n, nullptr, nullptr);
    return out;
}

// The document as the parser reports it: starts of elements with their
// attributes, and ends.
struct Event {
    // False for an end, which carries no attributes.
    bool start;
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
};

// Collects the events in document order through the parser's user data, because handlers given to
// a C interface cannot capture. Only elements are recorded; there is no handler for character
// data.
std::vector<Event> parseEvents(const std::string& xml) {
    std::vector<Event> events;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &events);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            // Name and attributes are copied into strings, since Expat's pointers are good only
            // during the callback.
            Event event{true, name, {}};
            // Expat passes names and values alternately and ends the array with a null pointer,
            // hence the step of two.
            for (; *attributes; attributes += 2) event.attributes.emplace_back(attributes[0], attributes[1]);
            static_cast<std::vector<Event>*>(data)->push_back(std::move(event));
        },
        [](void* data, const XML_Char* name) {
            static_cast<std::vector<Event>*>(data)->push_back({false, name, {}});
        });
    XML_Parse(parser, xml.data(), int(xml.size()), 1);
    XML_ParserFree(parser);
    return events;
}

// Goes character by character, so the ampersand of a replacement is never escaped again. Tabs and
// line ends become character references because a parser would otherwise normalise them to spaces
// in an attribute value. Bytes of multi-byte UTF-8 characters match no case and pass through.
void escapeInto(std::string& out, const std::string& text) {
    for (char c : text) switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out.push_back(c);
        }
}

// A plain serialiser of the events, empty elements closed at once.
std::string serialise(const std::vector<Event>& events) {
    std::string out;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        // Only elements with children get here; the end of an empty element is skipped below.
        if (!event.start) {
            out += "</" + event.name + ">";
            continue;
        }
        out += '<';
        out += event.name;
        for (const auto& [name, value] : event.attributes) {
            out += ' ';
            out += name;
            out += "=\"";
            escapeInto(out, value);
            out += '"';
        }
        // Elements nest, so an end directly after a start belongs to that start. The events start
        // a, start b, end b, end a give <a><b/></a>: b is closed at once and its end is stepped
        // over.
        bool empty = i + 1 < events.size() && !events[i + 1].start;
        out += empty ? "/>" : ">";
        if (empty) ++i;
    }
    return out;
}

double parseOnlyMs(const std::string& xml) {
    return bestMs([] {},
                  [&] {
                      // A finished parser cannot take another document without a reset, so each
                      // round makes its own, and the cost of creating and freeing it is part of
                      // the figure.
                      XML_Parser parser = XML_ParserCreate("UTF-8");
                      XML_SetElementHandler(
                          parser, [](void*, const XML_Char*, const XML_Char**) {}, [](void*, const XML_Char*) {});
                      if (XML_Parse(parser, xml.data(), int(xml.size()), 1) != XML_STATUS_OK)
                          printf("baseline parse failed\n");
                      XML_ParserFree(parser);
                  });
}

CString tempDatabase(const wchar_t* prefix) {
    wchar_t folder[MAX_PATH], file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    // With 0 as the number, Windows finds a free name and creates the file. It is deleted again,
    // as only the name is wanted; the caller creates the database there and removes it afterwards.
    GetTempFileNameW(folder, prefix, 0, file);
    DeleteFileW(file);
    return file;
}

// SQLite alone: the same values, bound from ready UTF-8 texts and numbers.
double sqliteInsertMs(const std::vector<std::vector<std::wstring>>& rows) {
    // ints holds id, comtype and sortid; reals holds weight and ratio; texts holds parmname,
    // parmvalue, gj, checkreg and listdata. Converting to this form happens before the clock
    // starts.
    struct Values {
        long long ints[3];
        double reals[2];
        std::string texts[5];
    };
    std::vector<Values> values;
    values.reserve(rows.size());
    for (const auto& r : rows)
        values.push_back(
            {{_wtoi64(r[0].c_str()), _wtoi64(r[1].c_str()), _wtoi64(r[7].c_str())},
             {_wtof(r[4].c_str()), _wtof(r[9].c_str())},
             {utf8(r[2].c_str()), utf8(r[3].c_str()), utf8(r[5].c_str()), utf8(r[6].c_str()), utf8(r[8].c_str())}});
    CString path;
    sqlite3* db = nullptr;
    double ms = bestMs(
        [&] {
            // The previous round's database is closed first, so that its file can be deleted. In
            // the first round there is neither a database nor a path yet.
            if (db) sqlite3_close(db);
            DeleteFileW(path);
            path = tempDatabase(L"kwb");
            sqlite3_open(utf8(path).c_str(), &db);
            sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        },
        [&] {
            sqlite3_stmt* insert = nullptr;
            // Without an enclosing transaction SQLite would commit each row separately, and the
            // figure would mostly show the cost of commits. BEGIN, preparing and COMMIT all count
            // towards the time.
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_prepare_v2(db,
                               "INSERT INTO Bench (id, comtype, parmname, parmvalue, weight, gj, checkreg, sortid, "
                               "listdata, ratio) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                               -1, &insert, nullptr);
            for (const Values& v : values) {
                sqlite3_bind_int64(insert, 1, v.ints[0]);
                sqlite3_bind_int64(insert, 2, v.ints[1]);
                // SQLITE_STATIC makes SQLite use the bytes in place without copying. That holds
                // because values is not changed after it is built and outlives the statement.
                sqlite3_bind_text(insert, 3, v.texts[0].data(), int(v.texts[0].size()), SQLITE_STATIC);
                sqlite3_bind_text(insert, 4, v.texts[1].data(), int(v.texts[1].size()), SQLITE_STATIC);
                sqlite3_bind_double(insert, 5, v.reals[0]);
                sqlite3_bind_text(insert, 6, v.texts[2].data(), int(v.texts[2].size()), SQLITE_STATIC);
                sqlite3_bind_text(insert, 7, v.texts[3].data(), int(v.texts[3].size()), SQLITE_STATIC);
                sqlite3_bind_int64(insert, 8, v.ints[2]);
                sqlite3_bind_text(insert, 9, v.texts[4].data(), int(v.texts[4].size()), SQLITE_STATIC);
                sqlite3_bind_double(insert, 10, v.reals[1]);
                if (sqlite3_step(insert) != SQLITE_DONE) printf("baseline insert failed\n");
                // A statement must be reset before it can be stepped again. Bindings survive a
                // reset, but all ten are set anew for each row.
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
    sqlite3_close(db);
    DeleteFileW(path);
    return ms;
}

double doSqlUpdateMs(const std::vector<std::vector<std::wstring>>& rows) {
    CString path;
    std::shared_ptr<CSQLiteDatabase> db;
    std::unique_ptr<CSQLDataSet> set;
    double ms = bestMs(
        [&] {
            // The set goes before the database it was queried from, and both before the file is
            // deleted.
            set.reset();
            db.reset();
            DeleteFileW(path);
            path = tempDatabase(L"kwd");
            CString error;
            db = CSQLiteDatabase::Open(path, CSQLiteDatabase::Create, error);
            db->ExecuteScript(CString(L"CREATE TABLE Bench (id INTEGER, comtype INTEGER, parmname TEXT, parmvalue "
                                      L"TEXT, weight REAL, gj TEXT, checkreg TEXT, sortid INTEGER, listdata TEXT, "
                                      L"ratio REAL)"),
                              error);
            set = std::make_unique<CSQLDataSet>();
            set->Query(db, CSQLSelect(L"Bench"));
            // Filling the set is left out of the time; only DoSqlUpdate writing the rows to the
            // new, empty table is measured.
            fill(*set, rows);
        },
        [&] {
            if (!set->DoSqlUpdate()) printf("DoSqlUpdate failed: %ls\n", set->GetLastError().GetString());
        });
    set.reset();
    db.reset();
    DeleteFileW(path);
    return ms;
}

}  // namespace

int main() {
    auto rows = makeRows();
    NDataModelDataSet source;
    fill(source, rows);
    CString xml;
    source.SaveDataSetXMLBuf(xml);
    std::string xml8 = utf8(xml);
    printf("%d rows of 10 fields; XML %d characters (%zu bytes as UTF-8)\n", kRows, xml.GetLength(), xml8.size());

    // Saved into a string of its own, so that xml stays as it is for the loads below.
    CString saved;
    double save = bestMs([] {}, [&] { source.SaveDataSetXMLBuf(saved); });
    auto events = parseEvents(xml8);
    std::string written;
    double serialiseMs = bestMs([] {}, [&] { written = serialise(events); });
    report("XML save", save, serialiseMs);
    // Equal bytes show that both sides produced the same document, which is what makes the two
    // times comparable.
    if (written != xml8) printf("the baseline wrote another text (%zu bytes)\n", written.size());

    std::unique_ptr<NDataModelDataSet> loaded;
    // Each round loads into a new set; making it, and destroying the last one, is not timed.
    double load = bestMs([&] { loaded = std::make_unique<NDataModelDataSet>(); },
                         [&] {
                             if (!loaded->LoadDataSetXMLBuf(xml, 0)) printf("load failed\n");
                         });
    report("XML load", load, parseOnlyMs(xml8));

    struct Key {
        long long comtype;
        std::wstring parmname;
    };
    std::vector<Key> keys;
    double sort = bestMs(
        [&] {
            // Loaded afresh each round, since a second Sort on the same set would meet rows
            // already in order. The plain keys are rebuilt for the same reason.
            loaded = std::make_unique<NDataModelDataSet>();
            loaded->LoadDataSetXMLBuf(xml, 0);
            loaded->AddSortField(L"comtype", 1);
            loaded->AddSortField(L"parmname", 1);
        },
        [&] { loaded->Sort(); });
    double plainSort = bestMs(
        [&] {
            keys.clear();
            for (const auto& r : rows) keys.push_back({_wtoi64(r[1].c_str()), r[2]});
        },
        [&] {
            // Same keys in the same priority as the sort fields above. Names compare as text, so
            // with equal comtype "parm10" comes before "parm9".
            std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
                return a.comtype != b.comtype ? a.comtype < b.comtype : a.parmname < b.parmname;
            });
        });
    report("two-key sort", sort, plainSort);

    // Integers that may be empty, and texts, as plain arrays hold them.
    std::vector<std::optional<long long>> comtypes;
    // One array per field, but only those of text fields are filled; the others stay empty.
    std::vector<std::vector<CString>> texts(kFieldCount);
    for (const auto& r : rows) {
        // makeRows gives every row a comtype, so none is empty here; the loop still pays for the
        // check on each value.
        comtypes.push_back(r[1].empty() ? std::nullopt : std::optional<long long>(_wtoi64(r[1].c_str())));
        for (int f = 0; f < kFieldCount; ++f)
            if (kTypes[f] == DM_FIELD_WSTRING) texts[size_t(f)].push_back(r[size_t(f)].c_str());
    }
    const std::vector<CString>& rebars = texts[5];
    auto order = [](const std::optional<long long>& a, long long b) {
        return !a ? -1 : *a < b ? -1 : *a > b ? 1 : 0;  // an empty value first
    };
    // Zero-based indexes into rows, in ascending order.
    std::vector<size_t> matches;
    // The sort above reordered the rows: filter rows in the plain arrays'
    // order, so that both walk the same rows the same way.
    loaded = std::make_unique<NDataModelDataSet>();
    loaded->LoadDataSetXMLBuf(xml, 0);
    auto filterOn = [&](const char* what, const wchar_t* field, const wchar_t* value,
                        const std::function<void()>& plain) {
        double ours = bestMs([&] { loaded->ResetFilter(1); },
                             [&] {
                                 loaded->SetFilter(field, L"=", value);
                                 loaded->DoFilter();
                             });
        // The filter of the last round is still in force here, and the check below reads the rows
        // through it.
        int shown = loaded->GetRowCount();
        report(what, ours, bestMs([&] { matches.clear(); }, plain));
        if (size_t(shown) != matches.size())
            printf("filter shows %d rows, the loop found %zu\n", shown, matches.size());
        // Dataset rows count from 1 and matches from 0. If matches begins with 4, row 1 must show
        // rows[4][0], which is id "5". Comparing the counts first keeps the index within matches.
        for (int row = 1; row <= shown && size_t(shown) == matches.size(); ++row)
            if (loaded->GetAsString(L"id", row) != rows[matches[size_t(row - 1)]][0].c_str()) {
                printf("filter shows row %d as id %ls, the loop found id %ls\n", row,
                       loaded->GetAsString(L"id", row).GetString(), rows[matches[size_t(row - 1)]][0].c_str());
                // The first difference is enough, as one missing row would shift all that follow.
                break;
            }
    };
    filterOn("filter integer", L"comtype", L"505", [&] {
        for (size_t i = 0; i < comtypes.size(); ++i)
            if (order(comtypes[i], 505) == 0) matches.push_back(i);
    });
    // One of five rebar texts, so about 20,000 rows match, against about 111 for the integer
    // filter; collecting matches weighs more here.
    const CString rebar = L"4B22";
    filterOn("filter text", L"gj", rebar, [&] {
        const std::wstring_view wanted(rebar.GetString(), size_t(rebar.GetLength()));
        for (size_t i = 0; i < rebars.size(); ++i)
            if (std::wstring_view(rebars[i].GetString(), size_t(rebars[i].GetLength())).compare(wanted) == 0)
                matches.push_back(i);
    });
    loaded->ResetFilter(1);

    // Each function works on a temporary database of its own, so it does not matter which argument
    // is evaluated first.
    report("DoSqlUpdate", doSqlUpdateMs(rows), sqliteInsertMs(rows));
    return 0;
}

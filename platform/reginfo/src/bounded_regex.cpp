#include "bounded_regex.h"

#include <algorithm>
#include <limits>

namespace kwreginfo {

namespace {

using Range = BoundedRegex::Range;
using ClassPart = BoundedRegex::ClassPart;
using Op = BoundedRegex::Op;

const std::vector<Range> kDigits = {{L'0', L'9'}};
const std::vector<Range> kWordChars = {{L'0', L'9'}, {L'A', L'Z'}, {L'_', L'_'}, {L'a', L'z'}};
const std::vector<Range> kSpaces = {{L'\t', L'\r'},   {L' ', L' '},     {0x00A0, 0x00A0}, {0x1680, 0x1680},
                                    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F},
                                    {0x3000, 0x3000}, {0xFEFF, 0xFEFF}};

bool isLineEnd(wchar_t ch) { return ch == L'\n' || ch == L'\r' || ch == 0x2028 || ch == 0x2029; }

// The parsed form of a pattern, before it becomes a program.
struct Node {
    enum class Kind { Empty, Char, Any, Class, Begin, End, Concat, Alternation, Repeat };
    Kind kind = Kind::Empty;
    wchar_t ch = 0;
    size_t classIndex = 0;
    int min = 0, max = 0;  // repeat bounds; max -1 is unbounded
    std::vector<Node> children;
};

// Sorts the ranges and joins those that overlap or touch.
std::vector<Range> merged(std::vector<Range> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.low < b.low; });
    std::vector<Range> out;
    for (const Range& r : ranges) {
        if (!out.empty() && size_t(r.low) <= size_t(out.back().high) + 1)
            out.back().high = std::max(out.back().high, r.high);
        else
            out.push_back(r);
    }
    return out;
}

// Every character outside sorted, disjoint ranges.
std::vector<Range> complement(const std::vector<Range>& ranges) {
    constexpr size_t kLast = std::numeric_limits<wchar_t>::max();
    std::vector<Range> out;
    size_t next = 0;
    for (const Range& r : ranges) {
        if (size_t(r.low) > next) out.push_back({wchar_t(next), wchar_t(r.low - 1)});
        next = size_t(r.high) + 1;
    }
    if (next <= kLast) out.push_back({wchar_t(next), wchar_t(kLast)});
    return out;
}

BoundedRegex::CharClass classOf(const std::vector<ClassPart>& parts, bool negated) {
    std::vector<Range> all;
    for (const ClassPart& part : parts) {
        std::vector<Range> ranges = merged(part.ranges);
        if (part.outside) ranges = complement(ranges);
        all.insert(all.end(), ranges.begin(), ranges.end());
    }
    all = merged(std::move(all));
    return {negated ? complement(all) : all};
}

}  // namespace

bool BoundedRegex::CharClass::contains(wchar_t ch) const {
    auto after = std::upper_bound(ranges.begin(), ranges.end(), ch,
                                  [](wchar_t c, const Range& r) { return c < r.low; });
    return after != ranges.begin() && ch <= (after - 1)->high;
}

// Parses a pattern into nodes and emits their program.
class RegexCompiler {
public:
    RegexCompiler(std::wstring_view pattern, BoundedRegex& regex) : m_text(pattern), m_regex(regex) {}

    bool run() {
        Node root;
        if (!alternation(root) || m_pos != m_text.size()) return false;
        if (!emit(root)) return false;
        return push({Op::Match});
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    wchar_t peek() const { return atEnd() ? L'\0' : m_text[m_pos]; }

    bool alternation(Node& out) {
        Node first;
        if (!sequence(first)) return false;
        if (peek() != L'|') {
            out = std::move(first);
            return true;
        }
        out = Node{Node::Kind::Alternation};
        out.children.push_back(std::move(first));
        while (peek() == L'|') {
            ++m_pos;
            Node next;
            if (!sequence(next)) return false;
            out.children.push_back(std::move(next));
        }
        return true;
    }

    bool sequence(Node& out) {
        out = Node{Node::Kind::Concat};
        while (!atEnd() && peek() != L'|' && peek() != L')') {
            Node item;
            if (!atom(item) || !quantifier(item)) return false;
            out.children.push_back(std::move(item));
        }
        return true;
    }

    // Reads decimal digits; nothing when there are none. Counts beyond the
    // repeat bound stop growing just above it.
    std::optional<int> count() {
        const size_t start = m_pos;
        int value = 0;
        for (; !atEnd() && peek() >= L'0' && peek() <= L'9'; ++m_pos)
            value = std::min(value * 10 + (peek() - L'0'), BoundedRegex::kMaxRepeatCount + 1);
        if (m_pos == start) return std::nullopt;
        return value;
    }

    struct Bounds {
        int min, max;  // max -1 is unbounded
    };

    // The bounds of a "{n}", "{n,}" or "{n,m}" at the current position, which
    // then lies after it; nothing, with the position kept, when the brace
    // starts none (the brace is then a literal).
    std::optional<Bounds> braces() {
        const size_t start = m_pos++;
        std::optional<int> min = count();
        std::optional<int> max = min;
        if (min && peek() == L',') {
            ++m_pos;
            max = peek() == L'}' ? -1 : count();
        }
        if (!min || !max || peek() != L'}') {
            m_pos = start;
            return std::nullopt;
        }
        ++m_pos;
        return Bounds{*min, *max};
    }

    // At most one quantifier per atom, as ECMAScript has it: "a**" is refused,
    // which also keeps the nesting of the parsed form bounded.
    bool quantifier(Node& item) {
        Bounds bounds{0, 0};
        const wchar_t ch = peek();
        if (ch == L'*') {
            bounds = {0, -1}, ++m_pos;
        } else if (ch == L'+') {
            bounds = {1, -1}, ++m_pos;
        } else if (ch == L'?') {
            bounds = {0, 1}, ++m_pos;
        } else if (ch == L'{') {
            std::optional<Bounds> found = braces();
            if (!found) return true;
            bounds = *found;
            if (bounds.min > BoundedRegex::kMaxRepeatCount || bounds.max > BoundedRegex::kMaxRepeatCount) return false;
            if (bounds.max != -1 && bounds.max < bounds.min) return false;
        } else {
            return true;
        }
        if (item.kind == Node::Kind::Begin || item.kind == Node::Kind::End) return false;
        if (peek() == L'?') ++m_pos;
        if (startsQuantifier()) return false;
        Node repeat{Node::Kind::Repeat};
        repeat.min = bounds.min;
        repeat.max = bounds.max;
        repeat.children.push_back(std::move(item));
        item = std::move(repeat);
        return true;
    }

    bool startsQuantifier() {
        const wchar_t ch = peek();
        if (ch == L'*' || ch == L'+' || ch == L'?') return true;
        if (ch != L'{') return false;
        const size_t at = m_pos;
        const bool found = braces().has_value();
        m_pos = at;
        return found;
    }

    bool atom(Node& out) {
        const wchar_t ch = m_text[m_pos++];
        switch (ch) {
        case L'(': {
            if (++m_depth > BoundedRegex::kMaxGroupNesting) return false;
            if (m_text.substr(m_pos, 2) == L"?:") {
                m_pos += 2;
            } else if (peek() == L'?') {
                return false;  // look-arounds and named groups are not offered
            }
            if (!alternation(out) || peek() != L')') return false;
            ++m_pos;
            --m_depth;
            return true;
        }
        case L'[': return bracketClass(out);
        case L'.': out = Node{Node::Kind::Any}; return true;
        case L'^': out = Node{Node::Kind::Begin}; return true;
        case L'$': out = Node{Node::Kind::End}; return true;
        case L'\\': {
            ClassPart part;
            wchar_t literal = 0;
            if (!escape(part, literal)) return false;
            if (part.ranges.empty()) {
                out = Node{Node::Kind::Char};
                out.ch = literal;
            } else {
                out = classNode({std::move(part)}, false);
            }
            return true;
        }
        case L'*':
        case L'+':
        case L'?': return false;  // a quantifier with nothing to repeat
        default:
            out = Node{Node::Kind::Char};
            out.ch = ch;
            return true;
        }
    }

    Node classNode(std::vector<ClassPart> parts, bool negated) {
        Node node{Node::Kind::Class};
        node.classIndex = m_regex.m_classes.size();
        m_regex.m_classes.push_back(classOf(parts, negated));
        return node;
    }

    // After a backslash: a class escape fills part; any other escape gives a literal.
    bool escape(ClassPart& part, wchar_t& literal) {
        if (atEnd()) return false;
        const wchar_t ch = m_text[m_pos++];
        switch (ch) {
        case L'd': part = {kDigits, false}; return true;
        case L'D': part = {kDigits, true}; return true;
        case L'w': part = {kWordChars, false}; return true;
        case L'W': part = {kWordChars, true}; return true;
        case L's': part = {kSpaces, false}; return true;
        case L'S': part = {kSpaces, true}; return true;
        case L't': literal = L'\t'; return true;
        case L'n': literal = L'\n'; return true;
        case L'r': literal = L'\r'; return true;
        case L'f': literal = L'\f'; return true;
        case L'v': literal = L'\v'; return true;
        default:
            // Escaped letters and digits other than the above mean things this
            // matcher does not offer (back references, boundaries, code points).
            if ((ch >= L'0' && ch <= L'9') || (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z')) return false;
            literal = ch;
            return true;
        }
    }

    // One member of a bracket class: a character (into single) or a class escape (into part).
    bool classMember(ClassPart& part, wchar_t& single) {
        const wchar_t ch = m_text[m_pos++];
        if (ch != L'\\') {
            single = ch;
            return true;
        }
        if (peek() == L'b') {  // a backspace inside brackets
            ++m_pos;
            single = L'\b';
            return true;
        }
        return escape(part, single);
    }

    bool bracketClass(Node& out) {
        bool negated = false;
        if (peek() == L'^') {
            negated = true;
            ++m_pos;
        }
        std::vector<ClassPart> parts;
        ClassPart singles;
        while (!atEnd() && peek() != L']') {
            ClassPart escaped;
            wchar_t low = 0;
            if (!classMember(escaped, low)) return false;
            if (!escaped.ranges.empty()) {
                parts.push_back(std::move(escaped));
                continue;
            }
            wchar_t high = low;
            if (peek() == L'-' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] != L']') {
                ++m_pos;
                ClassPart upper;
                if (!classMember(upper, high) || !upper.ranges.empty() || high < low) return false;
            }
            singles.ranges.push_back({low, high});
        }
        if (atEnd()) return false;
        ++m_pos;  // the closing bracket
        if (!singles.ranges.empty()) parts.push_back(std::move(singles));
        out = classNode(std::move(parts), negated);
        return true;
    }

    bool push(BoundedRegex::Instruction instruction) {
        if (m_regex.m_program.size() >= BoundedRegex::kMaxProgramSize) return false;
        m_regex.m_program.push_back(instruction);
        return true;
    }
    size_t here() const { return m_regex.m_program.size(); }

    bool emit(const Node& node) {
        switch (node.kind) {
        case Node::Kind::Empty: return true;
        case Node::Kind::Char: return push({Op::Char, node.ch});
        case Node::Kind::Any: return push({Op::AnyButNewline});
        case Node::Kind::Class: return push({Op::Class, 0, node.classIndex});
        case Node::Kind::Begin: return push({Op::AtBegin});
        case Node::Kind::End: return push({Op::AtEnd});
        case Node::Kind::Concat:
            return std::all_of(node.children.begin(), node.children.end(), [this](const Node& n) { return emit(n); });
        case Node::Kind::Alternation: return emitAlternation(node.children);
        case Node::Kind::Repeat: return emitRepeat(node.children.front(), node.min, node.max);
        }
        return false;
    }

    bool emitAlternation(const std::vector<Node>& choices) {
        std::vector<size_t> jumpsToEnd;
        for (size_t i = 0; i + 1 < choices.size(); ++i) {
            const size_t split = here();
            if (!push({Op::Split, 0, split + 1}) || !emit(choices[i])) return false;
            jumpsToEnd.push_back(here());
            if (!push({Op::Jump})) return false;
            m_regex.m_program[split].b = here();
        }
        if (!emit(choices.back())) return false;
        for (size_t jump : jumpsToEnd) m_regex.m_program[jump].a = here();
        return true;
    }

    bool emitRepeat(const Node& body, int min, int max) {
        for (int i = 0; i < min; ++i)
            if (!emit(body)) return false;
        if (max == -1) {
            const size_t loop = here();
            if (!push({Op::Split, 0, loop + 1}) || !emit(body) || !push({Op::Jump, 0, loop})) return false;
            m_regex.m_program[loop].b = here();
            return true;
        }
        std::vector<size_t> skips;
        for (int i = min; i < max; ++i) {
            skips.push_back(here());
            if (!push({Op::Split, 0, here() + 1}) || !emit(body)) return false;
        }
        for (size_t split : skips) m_regex.m_program[split].b = here();
        return true;
    }

    std::wstring_view m_text;
    BoundedRegex& m_regex;
    size_t m_pos = 0;
    int m_depth = 0;
};

std::optional<BoundedRegex> BoundedRegex::Compile(std::wstring_view pattern) {
    BoundedRegex regex;
    if (!RegexCompiler(pattern, regex).run()) return std::nullopt;
    return regex;
}

namespace {

// The threads alive at one position: program counters, each at most once.
class ThreadList {
public:
    explicit ThreadList(size_t programSize) : m_seen(programSize, 0) {}
    void clear(size_t generation) {
        m_generation = generation;
        m_pcs.clear();
    }
    bool markSeen(size_t pc) {
        if (m_seen[pc] == m_generation) return false;
        m_seen[pc] = m_generation;
        return true;
    }
    void keep(size_t pc) { m_pcs.push_back(pc); }
    const std::vector<size_t>& pcs() const { return m_pcs; }

private:
    std::vector<size_t> m_seen;
    std::vector<size_t> m_pcs;
    size_t m_generation = 0;
};

}  // namespace

bool BoundedRegex::MatchesWhole(std::wstring_view text, StepBudget& budget) const {
    ThreadList current(m_program.size()), next(m_program.size());
    std::vector<size_t> pending;
    size_t generation = 1;
    // Steps of the current position, taken from the budget once per position.
    size_t steps = 0;

    // Follows jumps, splits and anchors from pc and keeps the threads that
    // wait for a character or for the end.
    auto follow = [&](ThreadList& list, size_t start, size_t position) {
        pending.assign(1, start);
        while (!pending.empty()) {
            const size_t pc = pending.back();
            pending.pop_back();
            ++steps;
            if (!list.markSeen(pc)) continue;
            const Instruction& in = m_program[pc];
            switch (in.op) {
            case Op::Jump: pending.push_back(in.a); break;
            case Op::Split:
                pending.push_back(in.b);
                pending.push_back(in.a);
                break;
            case Op::AtBegin:
                if (position == 0) pending.push_back(pc + 1);
                break;
            case Op::AtEnd:
                if (position == text.size()) pending.push_back(pc + 1);
                break;
            default: list.keep(pc); break;
            }
        }
    };

    current.clear(generation++);
    follow(current, 0, 0);
    for (size_t position = 0; position < text.size(); ++position) {
        if (!budget.Take(steps)) return false;
        steps = current.pcs().size();
        const wchar_t ch = text[position];
        next.clear(generation++);
        for (size_t pc : current.pcs()) {
            const Instruction& in = m_program[pc];
            bool step = false;
            switch (in.op) {
            case Op::Char: step = in.ch == ch; break;
            case Op::AnyButNewline: step = !isLineEnd(ch); break;
            case Op::Class: step = m_classes[in.a].contains(ch); break;
            default: break;
            }
            if (step) follow(next, pc + 1, position + 1);
        }
        if (next.pcs().empty()) return false;
        std::swap(current, next);
    }
    if (!budget.Take(steps)) return false;
    return std::any_of(current.pcs().begin(), current.pcs().end(),
                       [this](size_t pc) { return m_program[pc].op == Op::Match; });
}

}  // namespace kwreginfo

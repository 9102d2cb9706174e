// A regular-expression matcher whose stack use does not grow with its input.
//
// It takes the everyday part of the ECMAScript syntax: literals; '.'; the
// classes \d \D \w \W \s \S; bracket classes with ranges and '^'; escaped
// punctuation and \t \n \r \f \v; groups "( )" and "(?: )"; alternation
// '|'; the quantifiers * + ? {n} {n,} {n,m} (a trailing '?' is accepted:
// laziness changes nothing for a whole-value match); the anchors ^ and $.
// Back references, look-arounds and word boundaries are refused.
//
// Compiling is a recursive descent bounded by kMaxGroupNesting, and the
// compiled program by kMaxProgramSize; matching simulates all threads of
// the program in step over the input (no backtracking, no recursion).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace reginfo {

class BoundedRegex {
public:
    static constexpr int kMaxGroupNesting = 32;
    static constexpr size_t kMaxProgramSize = 10000;
    static constexpr int kMaxRepeatCount = 1000;

    // Nothing when the pattern is not of the syntax above or exceeds a bound.
    static std::optional<BoundedRegex> Compile(std::wstring_view pattern);

    // Whether the whole text matches.
    bool MatchesWhole(std::wstring_view text) const;

    struct Range {
        wchar_t low, high;
    };
    // One part of a bracket class: a set of ranges, or everything outside them.
    struct ClassPart {
        std::vector<Range> ranges;
        bool outside = false;
    };
    struct CharClass {
        std::vector<ClassPart> parts;
        bool negated = false;
        bool contains(wchar_t ch) const;
    };
    enum class Op { Char, AnyButNewline, Class, Split, Jump, AtBegin, AtEnd, Match };
    struct Instruction {
        Op op;
        wchar_t ch = 0;
        size_t a = 0;  // class index, or the first target of a jump or split
        size_t b = 0;  // the second target of a split
    };

private:
    friend class RegexCompiler;
    std::vector<Instruction> m_program;
    std::vector<CharClass> m_classes;
};

}  // namespace reginfo

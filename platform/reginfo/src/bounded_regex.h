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
// the program in step over the input (no backtracking, no recursion), and
// takes its steps from a budget that the caller may share among matches.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kwreginfo {

// The work a caller allows: a number of steps, taken by matches (one step
// per instruction a thread runs at one position of the text) and by what
// else the caller counts. Once a take finds too few steps left the budget
// stays exhausted.
class StepBudget {
public:
    explicit StepBudget(size_t steps) : m_left(steps) {}

    // False, and the budget exhausted, when fewer than n steps are left.
    bool Take(size_t n) {
        if (n > m_left) {
            m_left = 0;
            m_exhausted = true;
            return false;
        }
        m_left -= n;
        return true;
    }
    bool Exhausted() const { return m_exhausted; }

private:
    size_t m_left;
    bool m_exhausted = false;
};

class BoundedRegex {
public:
    static constexpr int kMaxGroupNesting = 32;
    static constexpr size_t kMaxProgramSize = 10000;
    static constexpr int kMaxRepeatCount = 1000;

    // Nothing when the pattern is not of the syntax above or exceeds a bound.
    static std::optional<BoundedRegex> Compile(std::wstring_view pattern);

    // The number of instructions of the compiled program.
    size_t ProgramSize() const { return m_program.size(); }

    // Whether the whole text matches, within the budget. When the budget
    // runs out first the answer is false and the budget is exhausted.
    bool MatchesWhole(std::wstring_view text, StepBudget& budget) const;

    struct Range {
        wchar_t low, high;
    };
    // One part of a bracket class while it is compiled: a set of ranges, or
    // everything outside them.
    struct ClassPart {
        std::vector<Range> ranges;
        bool outside = false;
    };
    // The characters of a class as sorted ranges that neither overlap nor
    // touch, so that a lookup is a binary search however large the class.
    struct CharClass {
        std::vector<Range> ranges;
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

}  // namespace kwreginfo

// Pattern lists of the notation checks, and the sample notations in them.
//
// A pattern list is alternatives joined by '|'. It is split only at a '|'
// outside brackets and parentheses and not escaped by '\', so a regular
// expression with alternatives of its own stays one alternative. A value
// passes when it matches one alternative as a whole.
//
// An alternative opened by "($" and closed by "$)" is a sample notation;
// any other alternative is a regular expression (bounded_regex.h).
//
// Sample grammar (what the text between "($" and "$)" stands for):
//   sample  := "zhengss" | item { item }
//   item    := count grade | grade | number | '@' | '/' | '+' | '-'
//   count   := digits written straight before a grade: a positive whole
//              number (bars in a group), such as the 5 of "5A6.5"
//   grade   := a run of upper-case letters: one rebar grade code, longest
//              first: BFE CFE EFE BF CF EF BE CE EE A B C D E F G
//   number  := digits [ '.' digits ] not before a grade: a positive number,
//              decimals allowed (a diameter, a spacing, a range end)
//   '@' '/' '+' '-' stand for themselves.
//   "zhengss" names a class: a whole number of zero or more ("0", "3000").
// A sample with any other character is no valid sample and matches nothing.
//
// So "($5A6.5$)" accepts 4B22, 2A8 and 4BFE22; "($A6.5@100/200$)" accepts
// A8@100/200; "($5A6.5+$)" accepts 4C12+; "($6.5-12$)" accepts 6-6.5.
//
// One check's work is bounded as a whole: compiling and matching all of its
// alternatives share kMaxCheckSteps (an alternative costs steps for its
// length and its program's size to compile, and one step per instruction run
// per character to match). That allows a 200,000-character value against the samples, and
// keeps a hostile list such as "(.*a){1000}b" repeated a few times from
// running for seconds.
#pragma once

#include <cstddef>
#include <string_view>

namespace kwreginfo {

inline constexpr size_t kMaxCheckSteps = 16'000'000;

enum class CheckResult { Matches, NoMatch, TooCostly };

// Whether the value matches one alternative of the list as a whole, trying
// the alternatives in order; TooCostly when the work ran past the bound
// before an alternative matched.
CheckResult CheckPatternList(std::wstring_view patterns, std::wstring_view value);

// Whether the list holds a sample that has a grade in it: a rebar notation,
// whose values are written in upper case.
bool HoldsRebarSample(std::wstring_view patterns);

}  // namespace kwreginfo

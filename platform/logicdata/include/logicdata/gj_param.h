// Names of rebar parameters that the component views treat by name: a
// computed row of one of these shows its own wording (InvalidMsg).
#pragma once

namespace GjParam {
namespace LiangParam {
inline constexpr const wchar_t* strqtgj = L"qtgj";
}  // namespace LiangParam
namespace Mcd {
inline constexpr const wchar_t* strDkjj = L"dkjj";
}  // namespace Mcd
namespace BanDong {
inline constexpr const wchar_t* strBdjqj = L"bdjqj";
}  // namespace BanDong
}  // namespace GjParam

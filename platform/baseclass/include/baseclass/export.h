#pragma once
#ifdef KWBASECLASS_BUILD
#define KWBASECLASS_API __declspec(dllexport)
#else
#define KWBASECLASS_API __declspec(dllimport)
#endif

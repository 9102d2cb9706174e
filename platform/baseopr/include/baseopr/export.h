#pragma once
#ifdef KWBASEOPR_BUILD
#define KWBASEOPR_API __declspec(dllexport)
#else
#define KWBASEOPR_API __declspec(dllimport)
#endif

#pragma once
#ifdef KWLOGICDATA_BUILD
#define KWLOGICDATA_API __declspec(dllexport)
#else
#define KWLOGICDATA_API __declspec(dllimport)
#endif

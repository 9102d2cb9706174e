#pragma once
#ifdef KWREGINFO_BUILD
#define KWREGINFO_API __declspec(dllexport)
#else
#define KWREGINFO_API __declspec(dllimport)
#endif

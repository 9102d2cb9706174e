#pragma once
#ifdef KWKERNEL_BUILD
#define KWKERNEL_API __declspec(dllexport)
#else
#define KWKERNEL_API __declspec(dllimport)
#endif

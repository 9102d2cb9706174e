/*
 * Marks the library's symbols as exported where LDVECTORVIEW_BUILD is defined, imported elsewhere.
 */
#pragma once
#ifdef LDVECTORVIEW_BUILD
#define VECTORVIEW_API __declspec(dllexport)
#else
#define VECTORVIEW_API __declspec(dllimport)
#endif

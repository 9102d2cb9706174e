/*
 * Exports the marked classes when KWDATASET_BUILD is defined, otherwise imports them.
 */
#pragma once
#ifdef KWDATASET_BUILD
#define KWDATASET_API __declspec(dllexport)
#else
#define KWDATASET_API __declspec(dllimport)
#endif

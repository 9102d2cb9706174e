/*
 * Switches classes and functions between DLL export, while KWDATASERVICE_BUILD is defined, and
 * import everywhere else.
 */
#pragma once
#ifdef KWDATASERVICE_BUILD
#define KWDATASERVICE_API __declspec(dllexport)
#else
#define KWDATASERVICE_API __declspec(dllimport)
#endif

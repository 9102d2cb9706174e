/*
 * Switches the library's declarations between DLL export and import.
 */
#pragma once
#ifdef KWPROJECTDB_BUILD
#define KWPROJECTDB_API __declspec(dllexport)
#else
#define KWPROJECTDB_API __declspec(dllimport)
#endif

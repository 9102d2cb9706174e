/*
 * Exports the grid's symbols under KWGRID_BUILD and imports them otherwise.
 */
#pragma once
#ifdef KWGRID_BUILD
#define KWGRID_API __declspec(dllexport)
#else
#define KWGRID_API __declspec(dllimport)
#endif

// Marks what the library exports to its hosts.
#pragma once

#ifdef KWCOMMONUI_BUILD
#define KWCOMMONUI_API __declspec(dllexport)
#else
#define KWCOMMONUI_API __declspec(dllimport)
#endif

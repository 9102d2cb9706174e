// Resource ids of the driver's own tests.
#pragma once

#define IDD_KEYS 100
#define IDC_KEYS_TEXT 1001

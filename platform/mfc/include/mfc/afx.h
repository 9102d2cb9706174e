// The whole MFC-like layer.
#pragma once

#include "core.h"
#include "cstring.h"
#include "object.h"
#include "exceptions.h"
#include "array.h"
#include "map.h"
#include "file.h"
#include "module.h"
#include "msgmap.h"
#include "wnd.h"
#include "app.h"

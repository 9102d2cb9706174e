// Resource ids of the library: one header per subsystem, each beside the
// resource script of its dialogs (frame_ids.h with frame_dialogs.rc, ...).
// Each id's name is unique across all subsystems, and so is every template's
// number; a control's number need only be unique within its dialog (several
// dialogs keep the numbers their hosts know).
#pragma once

#include "diagram_ids.h"
#include "frame_ids.h"
#include "project_ids.h"
#include "rebar_ids.h"

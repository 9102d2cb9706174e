// Resource ids of the library: one header per subsystem, each beside the
// resource script of its dialogs (frame_ids.h with frame_dialogs.rc, ...).
// The ids the dialogs' templates and controls carry are the library's own,
// unique across all subsystems.
#pragma once

#include "frame_ids.h"
#include "project_ids.h"

// How the library runs each of its dialogs for a caller.
//
// The dialog is built on the stack inside a resource scope of this module, so
// that its template, menus and strings load from the library; it gets its
// inputs, runs its modal loop, and only on OK are its outputs copied to the
// caller. The dialog is destroyed before the scope ends.
#pragma once

#include "frame/module_instance.h"

#include <logicdata/resource_override.h>

#include <utility>

namespace frame {

// Runs the dialog and hands its modal result to `finish`, whose value is returned.
template <class Dialog, class Prepare, class Finish, class... Args>
auto RunDialogInModule(Prepare&& prepare, Finish&& finish, Args&&... constructorArgs) {
    UIFunction::KWMfc_ResourceOverride scope(ModuleInstance());
    Dialog dialog(std::forward<Args>(constructorArgs)...);
    prepare(dialog);
    INT_PTR result = dialog.DoModal();
    return finish(dialog, result);
}

// The usual opener: 1 after `collect` copied the outputs on OK, else 0 with
// the caller's outputs untouched.
template <class Dialog, class Prepare, class Collect, class... Args>
int OpenDialog(Prepare&& prepare, Collect&& collect, Args&&... constructorArgs) {
    return RunDialogInModule<Dialog>(
        std::forward<Prepare>(prepare),
        [&collect](Dialog& dialog, INT_PTR result) {
            if (result != IDOK) return 0;
            collect(dialog);
            return 1;
        },
        std::forward<Args>(constructorArgs)...);
}

}  // namespace frame

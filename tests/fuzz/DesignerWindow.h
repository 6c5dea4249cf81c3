#pragma once

#include "Fuzzing.h"

#include "dizmainwindow.h"

/// The designer's main window that every input's document opens in, made once, with dialogs refused.
inline DIZMainWindow *designerWindow()
{
    static DIZMainWindow *window = [] {
        Fuzzing::refuseDialogs();
        auto *created = new DIZMainWindow;
        created->resize(900, 600);
        return created;
    }();
    return window;
}

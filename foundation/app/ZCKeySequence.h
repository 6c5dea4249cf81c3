#pragma once

#include <QKeySequence>

/// The shortcuts that all of the platform's programs share.
enum EKeyPreDef : int {
    KeyPantallaCompleta = 0, ///< F11
    KeyPropiedades = 1,      ///< Alt+Return
    KeySubir = 2,            ///< Ctrl+Up
    KeyBajar = 3,            ///< Ctrl+Down
    KeyVistaSiguiente = 4,   ///< Ctrl+Tab
    KeyVistaAnterior = 5     ///< Ctrl+Shift+Tab
};

class ZCKeySequence : public QKeySequence
{
public:
    /// Empty for an unknown value.
    explicit ZCKeySequence(EKeyPreDef key);
};

/*
 * Turns a shared shortcut's number into a key sequence by way of its text.
 */
#include "ZCKeySequence.h"

#include <iterator>

namespace {

QString keyText(EKeyPreDef key)
{
    // In the order of EKeyPreDef.
    constexpr const char *texts[] = {"F11", "Alt+Return", "Ctrl+Up", "Ctrl+Down", "Ctrl+Tab", "Ctrl+Shift+Tab"};
    // 2 gives "Ctrl+Up"; 6 is past the table and gives a null string, hence an empty sequence.
    return key >= 0 && key < int(std::size(texts)) ? QString::fromLatin1(texts[key]) : QString();
}

} // namespace

ZCKeySequence::ZCKeySequence(EKeyPreDef key) : QKeySequence(keyText(key), QKeySequence::NativeText) {}

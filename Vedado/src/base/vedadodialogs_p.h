#pragma once

class QDialog;

/// Makes the dialog as large as its content, following the content as it shows or hides parts. A question or a print
/// dialog has nothing to gain from a bigger window, and a window manager draws no resize handle under a window that
/// cannot be resized. The dialogs it opens in turn are fitted alike, but for file dialogs.
void fitDialogToContent(QDialog *dialog);

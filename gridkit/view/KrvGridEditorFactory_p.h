#pragma once

#include "KrvGridEditor.h"

#include <QVariant>

namespace Korvan {

/// The editor kind that suits a value read from a column, as a column of editor type Auto chooses it.
GridEditor::Type krv_editor_kind_for_value(const QVariant &value);
/// A new repository of a kind, with the kind's own settings; the caller owns it.
GridEditorRepository *krv_new_editor_repository(GridEditor::Type kind);

} // namespace Korvan

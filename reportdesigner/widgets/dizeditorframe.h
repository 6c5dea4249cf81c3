#pragma once

class QAbstractScrollArea;

/// Lets an editor's frame show whole at any scale. Under a fractional scale factor the viewport, rounded outwards
/// to whole device pixels, would paint its background over the frame's last line; so the editor paints that
/// background under its frame and the viewport paints only the text.
void dizKeepEditorFrame(QAbstractScrollArea *editor);

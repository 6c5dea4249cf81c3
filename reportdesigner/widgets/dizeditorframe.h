#pragma once

class QAbstractScrollArea;

/// Lets an editor's frame show whole at a fractional scale factor, where its lines fall on half device pixels.
/// The viewport, rounded outwards to whole device pixels, would paint its background over the frame's bottom or
/// right line, so the editor paints that background under its frame and the viewport only the text; and the lines
/// move in by half a pixel, so that the top and left ones are not rounded out of the editor.
void dizKeepEditorFrame(QAbstractScrollArea *editor);

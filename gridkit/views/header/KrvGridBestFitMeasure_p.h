#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace Korvan {

class GridEditorRepository;

/// Asks a column's repository how wide many values are at one height, and remembers the answer for each text: a
/// column of a million rows mostly holds far fewer distinct texts.
class GridBestFitMeasure
{
public:
    GridBestFitMeasure(GridEditorRepository *repository, int height);

    int width(const QVariant &value);

private:
    GridEditorRepository *m_repository;
    int m_height;
    QHash<QString, int> m_widths;
    /// How often a text was met again.
    int m_repeats = 0;
    /// False once the texts are measured without looking them up.
    bool m_searching = true;
};

} // namespace Korvan

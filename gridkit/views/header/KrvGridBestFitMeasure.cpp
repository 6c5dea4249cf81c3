#include "KrvGridBestFitMeasure_p.h"

#include "KrvGridEditorRepository.h"

namespace Korvan {

namespace {

/// Pictures are measured by their size, which their text does not tell.
bool measuredByText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QByteArray:
    case QMetaType::QPixmap:
    case QMetaType::QImage:
    case QMetaType::QIcon:
    case QMetaType::QBitmap:
        return false;
    default:
        return true;
    }
}

/// So many texts are remembered at most. Texts that repeat are mostly met early; a table as large as a column of
/// distinct texts would cost more to fill and to search than measuring them does.
constexpr int mostTexts = 1 << 16;
/// Once that many are remembered, the texts are looked up only if at least one in so many was met before: in a
/// column of distinct texts the search costs more than it saves.
constexpr int repeatsWorthSearching = 16;

} // namespace

GridBestFitMeasure::GridBestFitMeasure(GridEditorRepository *repository, int height)
    : m_repository(repository), m_height(height)
{}

int GridBestFitMeasure::width(const QVariant &value)
{
    if (!m_searching || !measuredByText(value))
        return m_repository->widthForHeight(m_height, value);
    const QString text = m_repository->valueToText(value);
    const auto known = m_widths.constFind(text);
    if (known != m_widths.constEnd()) {
        ++m_repeats;
        return *known;
    }
    const int width = m_repository->widthForHeight(m_height, value);
    if (m_widths.size() < mostTexts)
        m_widths.insert(text, width);
    else
        m_searching = qint64(m_repeats) * repeatsWorthSearching >= m_widths.size() + qint64(m_repeats);
    return width;
}

} // namespace Korvan

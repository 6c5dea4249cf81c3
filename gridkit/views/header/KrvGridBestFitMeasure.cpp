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

} // namespace

GridBestFitMeasure::GridBestFitMeasure(GridEditorRepository *repository, int height)
    : m_repository(repository), m_height(height)
{}

int GridBestFitMeasure::width(const QVariant &value)
{
    if (!measuredByText(value))
        return m_repository->widthForHeight(m_height, value);
    const QString text = m_repository->valueToText(value);
    const auto known = m_widths.constFind(text);
    if (known != m_widths.constEnd())
        return *known;
    const int width = m_repository->widthForHeight(m_height, value);
    if (m_widths.size() < mostTexts)
        m_widths.insert(text, width);
    return width;
}

} // namespace Korvan

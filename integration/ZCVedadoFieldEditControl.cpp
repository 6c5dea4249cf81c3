#include "ZCVedadoFieldEditControl.h"

#include "ZCVedadoDesigner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTextEdit>

namespace {

constexpr int EditorStretch = 100;
const QString tokenStart = QStringLiteral("$D{");
const QChar tokenEnd = QLatin1Char('}');

/// The first "$D{" ... "}" token of a text: the start and length of its inside, or a negative start without one.
QPair<int, int> tokenInside(const QString &text)
{
    const int start = text.indexOf(tokenStart);
    if (start < 0)
        return {-1, 0};
    const int inside = start + tokenStart.size();
    const int end = text.indexOf(tokenEnd, inside);
    return end < 0 ? QPair<int, int>(-1, 0) : QPair<int, int>(inside, end - inside);
}

/// Clears a flag when it goes out of scope.
struct BusyGuard
{
    explicit BusyGuard(bool &flag) : flag(flag) { flag = true; }
    ~BusyGuard() { flag = false; }
    bool &flag;
};

} // namespace

ZCVedadoFieldEditControl::ZCVedadoFieldEditControl(bool script, QWidget *editor, QWidget *parent)
    : QWidget(parent), m_combo(new QComboBox(this)), m_script(script), m_editor(editor)
{
    QList<QPair<QString, QString>> sources;
    if (ZCVedadoDesigner *designer = GetVedadoDesigner())
        designer->GetDataSourcesItemsModels(sources);
    for (const auto &[id, modelId] : qAsConst(sources))
        m_combo->addItem(id, modelId);

    // The control stands in a dialog's row beside the field it edits, so it adds no margins of its own.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (editor)
        layout->addWidget(editor, EditorStretch);
    layout->addWidget(m_combo, 1);
}

void ZCVedadoFieldEditControl::AddDataSourceVacio(const QString &data)
{
    m_combo->insertItem(0, QString(), data);
    m_combo->show();
}

void ZCVedadoFieldEditControl::SetEsScript(bool script)
{
    m_script = script;
}

void ZCVedadoFieldEditControl::SetEditorText(const QString &) {}

void ZCVedadoFieldEditControl::SetText(QString szText)
{
    if (m_busy)
        return;
    const BusyGuard busy(m_busy);
    m_text = szText;
    QString copy = szText;
    if (m_script) {
        const auto [start, length] = tokenInside(copy);
        if (start >= 0)
            copy = copy.mid(start, length);
    }

    int found = -1;
    for (int index = 0; index < m_combo->count() && found < 0; ++index) {
        const QString id = m_combo->itemText(index);
        if (!id.isEmpty() && copy.startsWith(id + QLatin1Char('.')))
            found = index;
    }
    if (found >= 0) {
        if (hasEmptyEntry())
            copy.remove(m_combo->itemData(0).toString());
        copy = copy.mid(m_combo->itemText(found).size() + 1);
        m_combo->setCurrentIndex(found);
    } else if (hasEmptyEntry() && !copy.isEmpty() && copy != m_combo->itemData(0).toString()) {
        // A text of no listed source, such as a bare column of the detail's own source, is not the empty entry:
        // chosen, that entry would turn whatever is typed into its own text.
        m_combo->setCurrentIndex(-1);
    } else {
        m_combo->setCurrentIndex(0);
    }
    SetEditorText(copy);
}

void ZCVedadoFieldEditControl::emitTextEdited(QString szText)
{
    if (m_busy)
        return;
    const BusyGuard busy(m_busy);
    // With no source chosen, what is typed stands as it is, as it does without sources.
    const bool noSources = m_combo->count() == 0 || m_combo->currentIndex() < 0;
    if (!noSources && m_combo->currentText().isEmpty()) {
        emit textEdited(m_combo->currentData().toString());
        return;
    }

    QString result = szText;
    if (!noSources && m_combo->count() >= 2) {
        if (szText.isEmpty()) {
            emit textEdited(szText);
            return;
        }
        result = m_combo->currentText() + QLatin1Char('.') + szText;
    }
    if (m_script && !szText.isEmpty()) {
        const auto [start, length] = tokenInside(m_text);
        if (start >= 0)
            result = QString(m_text).replace(start, length, result);
        else if (!noSources)
            result = tokenStart + result + tokenEnd;
        // Without data sources what is typed is the script itself, not a column to wrap.
    }
    emit textEdited(result);
}

bool ZCVedadoFieldEditControl::hasEmptyEntry() const
{
    return m_combo->count() > 0 && m_combo->itemText(0).isEmpty();
}

void ZCVedadoFieldEditControl::onSetTextFromTextEdit()
{
    if (const auto *edit = qobject_cast<QTextEdit *>(sender()))
        SetText(edit->toPlainText());
}

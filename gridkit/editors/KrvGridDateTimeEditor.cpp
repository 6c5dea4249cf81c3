#include "KrvGridDateTimeEditor.h"

#include "KrvGridTypingWatch_p.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace Korvan {

namespace {

/// Every flag from MouseClick to F2Key.
constexpr int dateTimeActivationPolicy = 0x3FF;

const QDate defaultMaximumDate(7999, 12, 31);
const QTime defaultMaximumTime(23, 59, 59, 999);
const QDate defaultMinimumDate(1752, 9, 14);
const QTime defaultMinimumTime(0, 0, 0, 0);

/// A text in the display format as `read` takes it, in the system's words or in English: false when it is none,
/// and no value for an empty text.
template <typename Read>
bool readInFormat(const QString &text, QVariant &value, Read read)
{
    const QString written = text.trimmed();
    if (written.isEmpty()) {
        value = QVariant();
        return true;
    }
    const auto result = read(written);
    if (!result.isValid())
        return false;
    value = result;
    return true;
}

/// Whether the format writes the year with two digits, outside its quoted texts.
bool writesTwoDigitYear(const QString &format)
{
    bool quoted = false;
    int run = 0;
    int longest = 0;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            run = 0;
            continue;
        }
        run = !quoted && c == QLatin1Char('y') ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest == 2;
}

/// The first day of the century in which an editor that opens on a blank cell starts, and so takes two digits of a
/// year.
const QDate editedCenturyStart(2000, 1, 1);

/// Opens a date editor's calendar by the keys that open a combo box's list, F4 and Down with Alt held, closes it by
/// those and Alt+Up, and has Escape and those keys give back the date that the editor had when it opened. Qt's date
/// editor opens its calendar only by a click on its arrow, takes Alt+Down as a step of the current section, and keeps
/// the day that the arrows moved to in the calendar when Escape closes it. It lives as the widget's child.
class GridCalendarKeys : public QObject
{
public:
    explicit GridCalendarKeys(QDateTimeEdit *edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_edit) {
            if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && hasCalendar())
                watchCalendar();
            if (type == QEvent::KeyPress && opensCalendar(static_cast<QKeyEvent *>(event)) && hasCalendar()
                && !m_edit->isReadOnly()) {
                showCalendar();
                return true;
            }
        } else if (watched == m_popup) {
            if (type == QEvent::Show) {
                m_openedOn = m_edit->date();
                m_cancelled = false;
            } else if (type == QEvent::Hide && m_cancelled) {
                m_cancelled = false;
                m_edit->setDate(m_openedOn);
            }
        } else if (type == QEvent::KeyPress) {
            // As in a combo box's list, the keys that open the calendar close it again, as Escape does.
            const auto *key = static_cast<QKeyEvent *>(event);
            if (opensCalendar(key) || closesCalendar(key)) {
                m_cancelled = true;
                if (m_popup)
                    m_popup->close();
                return true;
            }
            if (key->matches(QKeySequence::Cancel))
                m_cancelled = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool opensCalendar(const QKeyEvent *event)
    {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
               || (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
    }

    static bool closesCalendar(const QKeyEvent *event)
    {
        return event->key() == Qt::Key_Up && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    }

    bool hasCalendar() const
    {
        return m_edit->calendarPopup() && (m_edit->displayedSections() & QDateTimeEdit::DateSections_Mask);
    }

    /// The calendar window, and its table of days, which holds the keyboard while the window is open.
    void watchCalendar()
    {
        QCalendarWidget *calendar = m_edit->calendarWidget();
        if (!calendar || calendar->window() == m_popup)
            return;
        m_popup = calendar->window();
        m_popup->installEventFilter(this);
        if (auto *days = calendar->findChild<QAbstractItemView *>())
            days->installEventFilter(this);
    }

    /// The widget opens its calendar, placed and set as its own arrow does, on a press of that arrow.
    void showCalendar()
    {
        QStyleOptionComboBox option;
        option.initFrom(m_edit);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow =
            m_edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_edit);
        const QPoint at = arrow.center();
        QMouseEvent press(QEvent::MouseButtonPress, at, m_edit->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(m_edit, &press);
    }

    QDateTimeEdit *m_edit;
    QPointer<QWidget> m_popup;
    QDate m_openedOn;
    bool m_cancelled = false;
};

} // namespace

GridDateTimeEditorRepository::GridDateTimeEditorRepository()
    : m_maximumDateTime(defaultMaximumDate, defaultMaximumTime, Qt::LocalTime), m_maximumDate(defaultMaximumDate),
      m_maximumTime(defaultMaximumTime), m_minimumDate(defaultMinimumDate),
      m_minimumDateTime(defaultMinimumDate, defaultMinimumTime, Qt::LocalTime), m_minimumTime(defaultMinimumTime),
      m_displayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat)),
      m_twoDigitYear(writesTwoDigitYear(m_displayFormat))
{
    setEditorActivationPolicy(GridEditor::ActivationPolicyFlags(dateTimeActivationPolicy));
    m_defaultDisplayValue = QDateTime();
    m_defaultEditValue = QDateTime();
}

GridEditor *GridDateTimeEditorRepository::createEditor()
{
    return new GridDateTimeEditor;
}

QString GridDateTimeEditorRepository::valueToText(const QVariant &value)
{
    return value.toDateTime().toString(m_displayFormat);
}

bool GridDateTimeEditorRepository::textToValue(const QString &text, QVariant &value)
{
    return readInFormat(text, value, [this](const QString &written) {
        QDateTime read = QLocale::system().toDateTime(written, m_displayFormat);
        if (!read.isValid())
            read = QDateTime::fromString(written, m_displayFormat);
        if (read.isValid())
            read.setDate(inEditedCentury(read.date()));
        return read;
    });
}

// A text read on its own takes two digits of a year as of the 1900s, yet the editor of a blank cell as of the 2000s:
// a pasted date would be stored a hundred years before the one that the cell shows.
QDate GridDateTimeEditorRepository::inEditedCentury(const QDate &read) const
{
    if (!m_twoDigitYear || !read.isValid() || read.year() >= editedCenturyStart.year())
        return read;
    return read.addYears(100);
}

void GridDateTimeEditorRepository::setCalendarPopup(bool popup)
{
    m_calendarPopup = popup;
    changed();
}

void GridDateTimeEditorRepository::setMaximumDateTime(const QDateTime &dateTime)
{
    m_maximumDateTime = dateTime;
    m_limitsSet |= MaximumDateTimeLimit;
    changed();
}

void GridDateTimeEditorRepository::setMaximumDate(const QDate &date)
{
    m_maximumDate = date;
    m_limitsSet |= MaximumDateLimit;
    changed();
}

void GridDateTimeEditorRepository::setMaximumTime(const QTime &time)
{
    m_maximumTime = time;
    m_limitsSet |= MaximumTimeLimit;
    changed();
}

void GridDateTimeEditorRepository::setMinimumDate(const QDate &date)
{
    m_minimumDate = date;
    m_limitsSet |= MinimumDateLimit;
    changed();
}

void GridDateTimeEditorRepository::setMinimumDateTime(const QDateTime &dateTime)
{
    m_minimumDateTime = dateTime;
    m_limitsSet |= MinimumDateTimeLimit;
    changed();
}

void GridDateTimeEditorRepository::setMinimumTime(const QTime &time)
{
    m_minimumTime = time;
    m_limitsSet |= MinimumTimeLimit;
    changed();
}

void GridDateTimeEditorRepository::setTimeSpec(Qt::TimeSpec spec)
{
    m_timeSpec = spec;
    changed();
}

void GridDateTimeEditorRepository::setDisplayFormat(const QString &format)
{
    m_displayFormat = format;
    m_twoDigitYear = writesTwoDigitYear(format);
    changed();
}

void GridDateTimeEditorRepository::getDateRange(QDate &minimum, QDate &maximum) const
{
    minimum = m_minimumDate;
    maximum = m_maximumDate;
}

void GridDateTimeEditorRepository::setDateRange(const QDate &minimum, const QDate &maximum)
{
    setMinimumDate(minimum);
    setMaximumDate(maximum);
}

void GridDateTimeEditorRepository::getDateTimeRange(QDateTime &minimum, QDateTime &maximum) const
{
    minimum = m_minimumDateTime;
    maximum = m_maximumDateTime;
}

void GridDateTimeEditorRepository::setDateTimeRange(const QDateTime &minimum, const QDateTime &maximum)
{
    setMinimumDateTime(minimum);
    setMaximumDateTime(maximum);
}

void GridDateTimeEditorRepository::getTimeRange(QTime &minimum, QTime &maximum) const
{
    minimum = m_minimumTime;
    maximum = m_maximumTime;
}

void GridDateTimeEditorRepository::setTimeRange(const QTime &minimum, const QTime &maximum)
{
    setMinimumTime(minimum);
    setMaximumTime(maximum);
}

GridDateEditorRepository::GridDateEditorRepository()
{
    setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    m_defaultDisplayValue = QDate();
    m_defaultEditValue = QDate();
}

GridEditor *GridDateEditorRepository::createEditor()
{
    return new GridDateEditor;
}

QString GridDateEditorRepository::valueToText(const QVariant &value)
{
    return value.toDate().toString(displayFormat());
}

bool GridDateEditorRepository::textToValue(const QString &text, QVariant &value)
{
    return readInFormat(text, value, [this](const QString &written) {
        const QDate read = QLocale::system().toDate(written, displayFormat());
        return inEditedCentury(read.isValid() ? read : QDate::fromString(written, displayFormat()));
    });
}

GridTimeEditorRepository::GridTimeEditorRepository()
{
    setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    m_defaultDisplayValue = QTime();
    m_defaultEditValue = QTime();
}

GridEditor *GridTimeEditorRepository::createEditor()
{
    return new GridTimeEditor;
}

QString GridTimeEditorRepository::valueToText(const QVariant &value)
{
    return value.toTime().toString(displayFormat());
}

bool GridTimeEditorRepository::textToValue(const QString &text, QVariant &value)
{
    return readInFormat(text, value, [this](const QString &written) {
        const QTime read = QLocale::system().toTime(written, displayFormat());
        return read.isValid() ? read : QTime::fromString(written, displayFormat());
    });
}

GridDateTimeEditor::~GridDateTimeEditor()
{
    destroyEditModeContext();
}

GridDateTimeEditorRepository *GridDateTimeEditor::repository() const
{
    return static_cast<GridDateTimeEditorRepository *>(editorRepository());
}

QWidget *GridDateTimeEditor::getCellWidget()
{
    return m_dateTimeEdit;
}

QDateTimeEdit *GridDateTimeEditor::createDateTimeWidget()
{
    return new QDateTimeEdit(site() ? site()->parent() : nullptr);
}

QDateTimeEdit *GridDateEditor::createDateTimeWidget()
{
    return new QDateEdit(site() ? site()->parent() : nullptr);
}

QDateTimeEdit *GridTimeEditor::createDateTimeWidget()
{
    return new QTimeEdit(site() ? site()->parent() : nullptr);
}

void GridDateTimeEditor::createEditModeContext()
{
    m_dateTimeEdit = createDateTimeWidget();
    connect(m_dateTimeEdit, &QDateTimeEdit::dateTimeChanged, this, &GridDateTimeEditor::dateTimeChanged);
    m_typing = new GridTypingWatch(m_dateTimeEdit);
    new GridCalendarKeys(m_dateTimeEdit);
    repositoryUpdated();
}

void GridDateTimeEditor::destroyEditModeContext()
{
    delete m_dateTimeEdit;
    m_dateTimeEdit = nullptr;
    m_typing = nullptr;
}

void GridDateTimeEditor::setValueToWidget(const QVariant &value)
{
    if (!m_dateTimeEdit)
        return;
    GridEditorContextUpdate update(this);
    GridWidgetUpdatesDisabled disabled(m_dateTimeEdit);
    switch (int(value.userType())) {
    case QMetaType::QDate:
        m_dateTimeEdit->setDate(value.toDate());
        break;
    case QMetaType::QTime:
        m_dateTimeEdit->setTime(value.toTime());
        break;
    case QMetaType::QString:
        // A text, as databases without temporal types hold them, is read in the form this editor edits.
        if (editedType() == QVariant::Date)
            m_dateTimeEdit->setDate(value.toDate());
        else if (editedType() == QVariant::Time)
            m_dateTimeEdit->setTime(value.toTime());
        else
            m_dateTimeEdit->setDateTime(value.toDateTime());
        break;
    default:
        m_dateTimeEdit->setDateTime(value.toDateTime());
        break;
    }
}

void GridDateTimeEditor::updateContext(const QVariant &value)
{
    GridEditorContextUpdate update(this);
    // A model that holds date-times gets date-times back, whatever the widget edits.
    m_loadedDateTime = value.userType() == QMetaType::QDateTime;
    if (isEditMode())
        setValueToWidget(value);
    if (m_dateTimeEdit) {
        m_loadedShown = m_dateTimeEdit->dateTime();
        m_typing->reset();
    }
    GridEditorBase::updateContext(value);
}

void GridDateTimeEditor::repositoryUpdated()
{
    if (!m_dateTimeEdit)
        return;
    GridEditorContextUpdate update(this);
    const GridEditorStyleOption option = siteOption();
    applyTransparentBackground(m_dateTimeEdit);
    GridDateTimeEditorRepository *repository = this->repository();
    const GridDateTimeEditorRepository::Limits set = repository->limitsSet();
    QDateTimeEdit *edit = m_dateTimeEdit;
    if (edit->calendarPopup() != repository->calendarPopup())
        edit->setCalendarPopup(repository->calendarPopup());
    if (edit->maximumDateTime() != repository->maximumDateTime())
        edit->setMaximumDateTime(repository->maximumDateTime());
    // The separate date and time limits would overwrite the date-time limits with their defaults: they apply only
    // once a host has set them.
    if ((set & GridDateTimeEditorRepository::MaximumDateLimit) && edit->maximumDate() != repository->maximumDate())
        edit->setMaximumDate(repository->maximumDate());
    if ((set & GridDateTimeEditorRepository::MaximumTimeLimit) && edit->maximumTime() != repository->maximumTime())
        edit->setMaximumTime(repository->maximumTime());
    if (edit->minimumDateTime() != repository->minimumDateTime())
        edit->setMinimumDateTime(repository->minimumDateTime());
    if ((set & GridDateTimeEditorRepository::MinimumDateLimit) && edit->minimumDate() != repository->minimumDate())
        edit->setMinimumDate(repository->minimumDate());
    if ((set & GridDateTimeEditorRepository::MinimumTimeLimit) && edit->minimumTime() != repository->minimumTime())
        edit->setMinimumTime(repository->minimumTime());
    if (edit->timeSpec() != repository->timeSpec())
        edit->setTimeSpec(repository->timeSpec());
    if (edit->displayFormat() != repository->displayFormat())
        edit->setDisplayFormat(repository->displayFormat());
    if (edit->alignment() != option.decorationAlignment)
        edit->setAlignment(option.decorationAlignment);
    fitFrameToCell(edit, option);
}

void GridDateTimeEditor::focusInEvent(QFocusEvent *event)
{
    if (!m_dateTimeEdit || !event || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (wantsAutoSelect(event))
        m_dateTimeEdit->selectAll();
    else
        m_dateTimeEdit->setSelectedSection(QDateTimeEdit::NoSection);
}

QVariant GridDateTimeEditor::shownValue() const
{
    return m_dateTimeEdit ? postedValue(m_dateTimeEdit->dateTime()) : QVariant();
}

QVariant GridDateTimeEditor::postedValue(const QDateTime &dateTime) const
{
    switch (m_loadedDateTime ? QVariant::DateTime : editedType()) {
    case QVariant::Date:
        return dateTime.date();
    case QVariant::Time:
        return dateTime.time();
    default:
        return dateTime;
    }
}

void GridDateTimeEditor::dateTimeChanged(const QDateTime &dateTime)
{
    // The widget repeats its value on Enter; that is no edit, and would give a blank value the date it shows.
    if (!isContextModified() && !m_typing->hasTyped() && dateTime == m_loadedShown)
        return;
    editingValueUpdated(postedValue(dateTime), true);
}

} // namespace Korvan

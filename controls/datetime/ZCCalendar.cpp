/*
 * Shows one month in a grid of 42 cells and keeps one selected date. The month and year boxes hold
 * the page on show, which may differ from the selection's month; onChangeFecha() reads them and
 * has fillPaginaMes() refill the cells. A click comes in through selectDia() and a key through
 * keyPressEvent(), and both emit fechaSelected(), while setFecha() is silent. The base font is the
 * one asked for; the current font is that or a larger one scaled to the calendar.
 */
#include "ZCCalendar.h"

#include "ZAbstractBrowser.h"
#include "ZCCalendarItem.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int DaysPerWeek = 7;
constexpr int WeeksPerPage = 6;
constexpr int MonthsPerYear = 12;
constexpr int LastYear = 4000;
constexpr int MinimumYearHeight = 20;
constexpr int DigitsPerCell = 4;
constexpr double PointsPerPixel = 0.05;

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// Up and Down leave a month at its nearest day, not at the same day of the week.
QDate dateAfterArrow(const QDate &date, int key)
{
    switch (key) {
    case Qt::Key_Left:
        return date.addDays(-1);
    case Qt::Key_Right:
        return date.addDays(1);
    case Qt::Key_Up:
        // From the 3rd, Up goes back 3 days to the last day of the month before; from the 10th,
        // the full 7.
        return date.addDays(-std::min(DaysPerWeek, date.day()));
    default:
        return date.addDays(std::min(DaysPerWeek, date.daysInMonth() - date.day() + 1));
    }
}

} // namespace

ZCCalendar::ZCCalendar(QWidget *pParent, QDate date, bool bPopup)
    : QFrame(pParent, bPopup ? Qt::Popup : Qt::Widget), m_month(new QComboBox(this)), m_year(new QSpinBox(this)),
      m_header(new QFrame(this)), m_dayNameRow(new QHBoxLayout(m_header)), m_selected(date)
{
    setFrameStyle(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setFocusPolicy(Qt::StrongFocus);

    auto *topRow = new QHBoxLayout;
    topRow->addWidget(m_month);
    topRow->addWidget(m_year);

    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    for (int i = 0; i < WeeksPerPage * DaysPerWeek; ++i) {
        // A cell gets only a back pointer here; it becomes a child widget when the grid joins the
        // main layout below.
        m_cells.append(new ZCCalendarItem(this));
        grid->addWidget(m_cells.last(), i / DaysPerWeek, i % DaysPerWeek);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->addLayout(topRow, 1);
    layout->addWidget(m_header, 1);
    layout->addLayout(grid, 5);

    initControles();
}

void ZCCalendar::initControles()
{
    for (int month = 1; month <= MonthsPerYear; ++month)
        m_month->addItem(QLocale().monthName(month, QLocale::LongFormat));
    m_year->setRange(0, LastYear);
    m_year->setMinimumHeight(MinimumYearHeight);
    for (QWidget *control : std::initializer_list<QWidget *>{m_month, m_year}) {
        control->setFocusPolicy(Qt::NoFocus);
        control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        control->setFont(m_baseFont);
    }

    m_dayNameRow->setContentsMargins(0, 0, 0, 0);
    m_header->setContentsMargins(0, 0, 0, 0);
    setColor(m_header, foregroundRole(), Qt::white);
    // White names need a dark band behind them.
    setColor(m_header, backgroundRole(), palette().color(QPalette::Active, QPalette::Highlight).darker(130));
    m_header->setAutoFillBackground(true);

    for (int column = 0; column < DaysPerWeek; ++column) {
        auto *label = new QLabel;
        label->setFont(m_baseFont);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        label->setAlignment(Qt::AlignCenter);
        m_dayNameRow->addWidget(label);
        m_dayNames.append(label);
    }
    labelDays();
    // Without a valid selection the page shows the current month, and no cell is drawn as
    // selected.
    turnTo(m_selected.isValid() ? m_selected : QDate::currentDate());

    connect(m_month, qOverload<int>(&QComboBox::activated), this, &ZCCalendar::onChangeFecha);
    connect(m_year, qOverload<int>(&QSpinBox::valueChanged), this, &ZCCalendar::onChangeFecha);
}

void ZCCalendar::labelDays()
{
    for (int column = 0; column < DaysPerWeek; ++column) {
        // Qt numbers the days from Monday, 1, to Sunday, 7. Sunday first gives 7, 1, 2 up to 6;
        // Monday first gives 1 to 7.
        const int day = m_sundayFirst ? (column == 0 ? int(Qt::Sunday) : column) : column + 1;
        m_dayNames.at(column)->setText(QLocale().dayName(day, QLocale::ShortFormat));
    }
}

void ZCCalendar::turnTo(const QDate &date)
{
    if (date.isValid()) {
        // The month goes in first, because a changed year calls onChangeFecha() at once, and that
        // reads both boxes.
        m_month->setCurrentIndex(date.month() - 1);
        m_year->setValue(date.year());
    }
    // A month set from code sends no activated(), and an unchanged year sends nothing either, so
    // refill the page here.
    onChangeFecha();
}

void ZCCalendar::onChangeFecha()
{
    fillPaginaMes(m_year->value(), m_month->currentIndex() + 1);
}

void ZCCalendar::fillPaginaMes(int nYear, int nMonth)
{
    const int weekday = QDate(nYear, nMonth, 1).dayOfWeek();
    // The blank cells before the 1st. A month that starts on a Wednesday (3) has 2 with Monday
    // first and 3 with Sunday first. The most is 6, and 6 + 31 = 37 days still fit the 42 cells.
    const int offset = m_sundayFirst ? weekday % DaysPerWeek : weekday - 1;
    const QDate today = QDate::currentDate();

    for (int i = 0; i < m_cells.size(); ++i) {
        ZCCalendarItem *cell = m_cells.at(i);
        // Numbers below 1 or past the month's end give an invalid date, which blanks and disables
        // the cell.
        const QDate date(nYear, nMonth, i - offset + 1);
        cell->setEnabled(date.isValid());
        if (date.isValid())
            cell->setDia(date.day(), date.dayOfWeek() == Qt::Sunday, date == today, date == m_selected);
        else
            cell->setDia(0, false, false, false);
    }
}

void ZCCalendar::setFecha(const QDate &date)
{
    if (!date.isValid() || date == m_selected)
        return;
    m_selected = date;
    turnTo(date);
}

void ZCCalendar::selectDia(int nDay)
{
    m_selected = QDate(m_year->value(), m_month->currentIndex() + 1, nDay);
    onChangeFecha();
    emit fechaSelected(m_selected);
}

void ZCCalendar::setDomingoFirst(bool bSundayFirst)
{
    if (bSundayFirst == m_sundayFirst)
        return;
    m_sundayFirst = bSundayFirst;
    labelDays();
    turnTo(m_selected);
}

void ZCCalendar::keyPressEvent(QKeyEvent *pEvent)
{
    // QWidget closes a pop-up on Escape and ignores other keys, so it runs first and accept()
    // below has the last word.
    QFrame::keyPressEvent(pEvent);

    switch (pEvent->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // An invalid selection gives an invalid date, whose year is 0, so it too is stopped here.
        if (const QDate date = dateAfterArrow(m_selected, pEvent->key()); date.year() > 0 && date.year() <= LastYear)
            m_selected = date;
        pEvent->accept();
        break;
    case Qt::Key_Space:
    case Qt::Key_Enter:
        if (windowType() == Qt::Popup)
            close();
        pEvent->accept();
        break;
    default:
        pEvent->ignore();
    }

    // Even a key that moves nothing brings back the page of the selected date.
    turnTo(m_selected);
    emit fechaSelected(m_selected);
}

void ZCCalendar::setFont(const QFont &font)
{
    m_baseFont = font;
    applyFont(font);
    // Only this path asks the layout for a new size; resizeEvent() calls applyFont() directly, so
    // scaling does not set off another resize.
    updateGeometry();
}

void ZCCalendar::applyFont(const QFont &font)
{
    m_currentFont = font;
    m_month->setFont(font);
    m_month->setIconSize(QSize(font.pointSize(), font.pointSize()));
    m_year->setFont(font);
    for (QLabel *label : qAsConst(m_dayNames))
        label->setFont(font);
    update();
}

void ZCCalendar::resizeEvent(QResizeEvent *pEvent)
{
    if (!m_autoScaleFont)
        return;
    const int pointSize = int(PointsPerPixel * std::min(pEvent->size().width(), pEvent->size().height()));
    QFont font = m_baseFont;
    // A calendar of 400 by 300 pixels gives 15 points, used only if larger than the base font. A
    // font sized in pixels reports -1 points, and the floor of 0 keeps a tiny calendar from
    // setting 0.
    if (pointSize > std::max(0, font.pointSize()))
        font.setPointSize(pointSize);
    applyFont(font);
}

QSize ZCCalendar::sizeHint() const
{
    const QFontMetrics metrics(m_currentFont);
    const QSize month = m_month->sizeHint();
    const QSize year = m_year->sizeHint();
    // With digits 8 pixels wide, the seven cells ask for 7 * 4 * 8 = 224 pixels, plus the spacing.
    const int daysWidth =
        DaysPerWeek * DigitsPerCell * metrics.horizontalAdvance(QLatin1Char('0')) + 2 * m_dayNameRow->spacing();
    return {std::max(daysWidth, month.width() + year.width()),
            (WeeksPerPage + 1) * metrics.height() + month.height() + year.height()};
}

void ZCCalendar::SetImagenFondo(const QPixmap &picture, EMIAspectoDibujoGeneric mode)
{
    m_picture = picture;
    m_pictureMode = mode;
    update();
}

void ZCCalendar::setColorFondo(const QColor &calendar, const QColor &header)
{
    setColor(this, backgroundRole(), calendar);
    setColor(m_header, backgroundRole(), header);
    setAutoFillBackground(true);
}

void ZCCalendar::setColorTexto(const QColor &calendar, const QColor &header)
{
    setColor(this, foregroundRole(), calendar);
    setColor(m_header, foregroundRole(), header);
}

QColor ZCCalendar::getColorTextoItem() const
{
    return palette().color(foregroundRole());
}

void ZCCalendar::paintEvent(QPaintEvent *pEvent)
{
    if (!m_picture.isNull()) {
        QPainter painter(this);
        ZCDrawer::DrawPixmapHdpi(&painter, rect(), m_pictureMode, m_picture);
    }
    QFrame::paintEvent(pEvent);
}

void ZCCalendar::show()
{
    if (const QWidget *parent = parentWidget(); parent && windowType() == Qt::Popup) {
        // The position is worked out from size(), so the pop-up must have its final size first.
        adjustSize();
        move(ZAbstractBrowser::PosicionDesplegable(size(), parent, parent->height(), this));
    }
    QFrame::show();
}

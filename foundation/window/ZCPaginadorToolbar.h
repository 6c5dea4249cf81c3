#pragma once

#include <QPointer>
#include <QToolBar>

class QIntValidator;
class QLabel;
class QLineEdit;
class QSlider;

/// A tool bar for stepping through numbered records or pages, which count from 1.
/// The setters only refresh it; numPaginaChanged() tells of the moves that the user or GotoPagina() makes.
class ZCPaginadorToolbar : public QToolBar
{
    Q_OBJECT
public:
    enum Flag : unsigned int {
        FirstAndLast = 0x01,
        PreviousAndNext = 0x02,
        NumberEditor = 0x04,
        ExtraActions = 0x08,
        Slider = 0x10,
        InitialLabel = 0x20,
        FinalLabel = 0x40,
        TotalLabel = 0x80,
        AllParts = 0xFF
    };

    explicit ZCPaginadorToolbar(unsigned int nTotal, QWidget *pParent = nullptr, unsigned int nCurrent = 1,
                                unsigned int nFlags = AllParts);

    /// Rebuilds the bar with the parts that the flags name.
    void SetFlags(unsigned int nFlags);
    void SetLabelInicial(const QString &szText);
    void SetLabelFinal(const QString &szText);

    unsigned int GetPaginaActual() const { return m_current; }
    unsigned int GetTotalPaginas() const { return m_total; }
    void SetPaginaActual(unsigned int nCurrent);
    void SetTotalPaginas(unsigned int nTotal, unsigned int nCurrent);
    /// Lowers the current number when it is above the new total.
    void SetTotalPaginas(unsigned int nTotal);
    void GotoPagina(unsigned int nPage);

    /// Add actions, which stay the host's, before the slider. A rebuild shows them only with ExtraActions.
    void InsertarAccion(QAction *pAction);
    void InsertarAcciones(const QList<QAction *> &actions);

    /// Refresh the controls that depend on the total and on the current number.
    void UpdateTotalPaginas();
    void UpdateInterface();

signals:
    void numPaginaChanged(uint nNuevaPagina);

protected slots:
    void onPrimeraPagina();
    void onUltimaPagina();
    void onPaginaAnterior();
    void onPaginaSiguiente();
    void onPaginaSlider(int nPos);
    void onPaginaTextEdit();
    void onCambioOrientacionToolbar(Qt::Orientation Orientacion);

private:
    /// What one build made; a part that the flags left out is null.
    struct Parts
    {
        QLabel *initialLabel = nullptr;
        QLabel *finalLabel = nullptr;
        QLabel *totalLabel = nullptr;
        QLineEdit *editor = nullptr;
        QIntValidator *validator = nullptr;
        QSlider *slider = nullptr;
        QAction *sliderAction = nullptr;
        QAction *sliderSeparator = nullptr;
        QAction *first = nullptr;
        QAction *previous = nullptr;
        QAction *next = nullptr;
        QAction *last = nullptr;
        QList<QAction *> ownActions;
    };

    void Init();
    void removeParts();
    QAction *own(QAction *action);
    QLabel *addLabel(const QString &text);
    void addSpacer();
    QAction *addButton(const QString &iconPath, const QKeySequence &keys, void (ZCPaginadorToolbar::*slot)());
    void addEditor();
    void addExtraActions();
    void addSlider();

    QString m_initialText;
    QString m_finalText;
    quint32 m_current;
    quint32 m_total;
    quint16 m_flags;
    Parts m_parts;
    QList<QPointer<QAction>> m_extraActions;
};

#pragma once

#include <KrvGridViewBase.h>

#include <QApplication>
#include <QtTest>

/// Opens the focused cell's editor by Enter, types the text over its value and commits it by Enter, as a user does.
inline void typeOverFocusedCell(QWidget *grid, const Korvan::GridViewBase *view, const QString &text)
{
    QTest::keyClick(grid, Qt::Key_Enter);
    QTRY_VERIFY(view->isEditing());
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Enter);
    QTRY_VERIFY(!view->isEditing());
}

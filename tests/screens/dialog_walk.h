// The keyboard and screen reader walk of a teacher's dialog: every control that the Tab
// key stops at has a name to read, and Tab goes round all of them.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace pelmora::testing {

// `window` is shown and active. Each of `expected` (object names, the first where the
// walk starts) is a visible control that takes the Tab key; no such control of the
// window lacks an accessible name; and Tab from the first reaches every one.
inline void ExpectNamedAndReachedByTab(QWidget* window, const QStringList& expected) {
    QStringList unnamed;
    QStringList controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || (w->focusPolicy() & Qt::TabFocus) == 0 || w->objectName().isEmpty())
            continue;
        controls << w->objectName();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
        if (read == nullptr || read->text(QAccessible::Name).remove('&').trimmed().isEmpty())
            unnamed << w->objectName();
    }
    EXPECT_EQ(unnamed, QStringList());
    for (const QString& name : expected)
        EXPECT_TRUE(controls.contains(name)) << name.toStdString();
    QWidget* first = window->findChild<QWidget*>(expected.front());
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < 2 * expected.size() && QApplication::focusWidget() != nullptr; ++i) {
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const QString& name : expected)
        EXPECT_TRUE(reached.contains(name)) << name.toStdString();
}

}  // namespace pelmora::testing

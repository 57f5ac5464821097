#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace lumo {

// Shows `window` and makes it the active window, as the keyboard needs.
inline bool activate(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The widgets Tab (Backtab with `forward` false) gives the focus to, starting
// on `first` and ending when the focus comes back to it: `first` is the last
// entry of a whole cycle. Stops after `limit` keys, so a control that keeps
// the Tab (a trap) shows as the same widget over and over.
inline QList<QWidget*> tabWalk(QWidget* first, bool forward = true, int limit = 80)
{
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited;
    for (int i = 0; i < limit; ++i) {
        QWidget* current = QApplication::focusWidget();
        QTest::keyClick(current ? current : first, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        visited << QApplication::focusWidget();
        if (visited.back() == first)
            break;
    }
    return visited;
}

// A text the user cannot change: the keyboard has nothing to do in it.
inline bool isReadOnlyText(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return rich->isReadOnly();
    return false;
}

// The name a screen reader announces for `w`. A list's accessible name is
// its value on Linux: what it is for is the label that names it (a buddy
// label or its group's title), which is what is announced.
inline QString accessibleNameOf(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face)
        return {};
    if (face->role() != QAccessible::ComboBox)
        return face->text(QAccessible::Name);
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

// The names a screen reader gives `widgets` (the class where there is none,
// "(none)" for no widget), for messages.
inline QStringList namesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets) {
        const QString name = w ? accessibleNameOf(w) : QStringLiteral("(none)");
        names << (name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name);
    }
    return names;
}

// What is wrong with the name of `w` for a screen reader, or an empty text:
// it is missing, or it is written without its diacritics ("Gio", "Phut").
// A name in plain letters passes only when it is the caption shown on the
// control ("Reset nhanh", "Log Off") or the text a label shows ("3h-5h"):
// then it reads what the eye reads.
inline QString nameProblem(QWidget* w)
{
    const QString name = accessibleNameOf(w).trimmed();
    if (name.isEmpty())
        return QStringLiteral("no name");
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    bool vietnamese = false;
    for (const QChar c : name)
        vietnamese = vietnamese || (c.isLetter() && c.unicode() > 0x7F);
    if (vietnamese || !name.contains(letter))
        return {};
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (button && QString(button->text()).remove(QLatin1Char('&')) == name)
        return {};
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label && label->text().trimmed() == name)
        return {};
    return QStringLiteral("\"%1\" has no Vietnamese letter").arg(name);
}

// Every control under `root` that the keyboard can reach, whether shown now
// or not; a list's drop-down is a window of its own.
inline QList<QWidget*> keyboardControls(QWidget* root)
{
    QList<QWidget*> controls;
    for (QWidget* w : root->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == root->window())
            controls << w;
    return controls;
}

} // namespace lumo

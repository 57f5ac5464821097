/*
 * Lets keyboard users reach read-only widgets and shows which of them has focus.
 */
#include "views/view_layout.h"

#include <QWidget>

void makeReadable(QWidget* widget)
{
    widget->setFocusPolicy(Qt::TabFocus);
}

void showReadableFocus(QWidget* root)
{
    root->setStyleSheet(root->styleSheet() +
                        QStringLiteral("QLabel:focus { border: 1px dotted #303080; }"));
}

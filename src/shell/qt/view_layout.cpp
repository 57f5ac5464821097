#include "shell/qt/view_layout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "shell/qt/ui_fonts.h"

namespace lumo {

void makeReadable(QWidget* widget)
{
    widget->setFocusPolicy(Qt::TabFocus);
}

void showReadableFocus(QWidget* root)
{
    root->setStyleSheet(root->styleSheet() + QStringLiteral("QLabel:focus { border: 1px dotted #303080; }"));
}

void makeCompact(QComboBox* list)
{
    list->setFont(uiFont(QStringLiteral("Arial"), 7.5));
    list->setStyleSheet(QStringLiteral("QComboBox { padding: 1px 1px 1px 2px; }"
                                       "QComboBox::drop-down { width: 12px; }"));
}

void showTextStart(QComboBox* list)
{
    if (list->lineEdit())
        list->lineEdit()->setCursorPosition(0);
}

} // namespace lumo

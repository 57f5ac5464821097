#pragma once

#include <QMenu>

namespace lumo {

// Popup menu whose item captions are VNI-typed (kept as the action's
// "caption" property, shown in Vietnamese with one access-key marker) and
// which draws itself in the XP look of the tray: a green gradient side
// column, light-green selected items with a blue border and blue text.
class UniHookMenu : public QMenu {
    Q_OBJECT

public:
    explicit UniHookMenu(QWidget* parent = nullptr);

    // "-" adds a separator.
    QAction* addCaption(const QString& caption);
    UniHookMenu* addSubMenu(const QString& caption);

    static QString captionOf(const QAction* action);
};

} // namespace lumo

/*
 * Makes a QLabel act as a pressable web link: it shows its address as a rich-text anchor, takes
 * keyboard focus, and routes a click on the anchor, Return or Enter, and a screen reader's press
 * action through open(), which only emits opened(). A factory installed on the first construction
 * gives screen readers a Link-role interface for these labels.
 */
#include "views/qt/link_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

namespace lumo {

namespace {

// A QLabel reads as static text; this one is a link that can be pressed.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // The address stands in as the name only when no accessible name was set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->url().toString();
        if (t == QAccessible::Value)
            return label()->url().toString();
        return QAccessibleWidget::text(t);
    }
    // Press is listed ahead of the actions the widget interface already has.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            label()->open();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* accessibleLink(const QString& className, QObject* object)
{
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QUrl& url, QWidget* parent) : QLabel(parent), m_url(url)
{
    // The function-local static runs the installation once per process, however many labels are
    // made.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleLink);
        return true;
    }();
    Q_UNUSED(accessible);
    // Escaping keeps characters such as & or < literal inside the markup.
    const QString shown = url.toString().toHtmlEscaped();
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(shown));
    // The label's own keyboard walk through its links takes two Tabs to
    // leave it, and Shift+Tab never does: the keys are this class's.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Clicks on the anchor arrive through linkActivated; open() ignores the href it carries and
    // emits m_url.
    connect(this, &QLabel::linkActivated, this, &LinkLabel::open);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // Every other key, Tab included, goes on to QLabel so focus moves normally.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        open();
    else
        QLabel::keyPressEvent(event);
}

void LinkLabel::open()
{
    emit opened(m_url);
}

} // namespace lumo

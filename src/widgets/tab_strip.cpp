/*
 * Keeps a list of tab records and m_count, the number of tabs in use. Records beyond the count
 * survive deleteTab and are reused by the next addTab. Each change to the count, a width, the
 * height or the selection runs relayout, which asks layoutTabs for fresh m_edges. Painting, hit
 * tests, caption boxes and accessible rectangles all read those edges. Captions also supply Alt
 * access keys, which are grabbed again whenever a caption or the count changes. Shortcut events
 * find their tab by position in m_shortcutIds.
 */
#include "widgets/tab_strip.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QTimer>
#include <QtMath>

#include "widgets/tab_strip_accessible.h"

namespace lumo {

namespace {

// The constructor adds one tab of this width, so a strip never starts empty.
constexpr int kNewTabWidth = 60;
constexpr int kCaptionIndent = 8;
constexpr int kPictureIndent = 4;
constexpr QRgb kTopLine1 = qRgb(232, 144, 40);
constexpr QRgb kTopLine2 = qRgb(255, 208, 56);
constexpr QRgb kTopLine3 = qRgb(255, 200, 56);

// Inclusive one-pixel lines, so every drawn pixel is the one named.
void hLine(QPainter& p, int x1, int x2, int y, const QColor& c)
{
    // A reversed range draws nothing; for example, x1 5 and x2 4 give no line.
    if (x2 >= x1)
        p.fillRect(x1, y, x2 - x1 + 1, 1, c);
}

void vLine(QPainter& p, int x, int y1, int y2, const QColor& c)
{
    if (y2 >= y1)
        p.fillRect(x, y1, 1, y2 - y1 + 1, c);
}

void dot(QPainter& p, int x, int y, const QColor& c)
{
    p.fillRect(x, y, 1, 1, c);
}

QAccessibleInterface* accessibleStrip(const QString& className, QObject* object)
{
    // The factory answers only for objects whose meta-object class name is TabStrip's. Everything
    // else gets nullptr, so Qt's own interfaces apply to it.
    if (className == QLatin1String(TabStrip::staticMetaObject.className()) && object->isWidgetType())
        return new TabStripAccessible(static_cast<TabStrip*>(object));
    return nullptr;
}

} // namespace

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent), m_backColor(palette().color(QPalette::Window)),
      m_foreColor(palette().color(QPalette::ButtonText))
{
    // This static local runs once, so the first strip constructed installs the factory and later
    // strips do not install it again.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleStrip);
        return true;
    }();
    Q_UNUSED(accessible);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole widget first, so Qt need not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    addTab(kNewTabWidth, QString());
}

int TabStrip::addTab(int width, const QString& caption, const QPixmap& picture)
{
    ++m_count;
    // An empty caption becomes "Tab" plus the tab's number, so the third tab is "Tab3".
    Tab tab{caption.isEmpty() ? QStringLiteral("Tab%1").arg(m_count) : caption, width, picture};
    // After deleteTab, m_tabs can hold more records than m_count. The existing slot is
    // overwritten, so the list never gains a gap.
    if (m_tabs.size() >= m_count)
        m_tabs[m_count - 1] = tab;
    else
        m_tabs << tab;
    rebuildAccessKeys();
    relayout();
    return m_count;
}

void TabStrip::deleteTab()
{
    // The last tab is never removed. Its record stays in m_tabs; only the count drops.
    if (m_count <= 1)
        return;
    --m_count;
    rebuildAccessKeys();
    relayout();
}

void TabStrip::setSelectedTab(int n)
{
    const int shownBefore = shownTab();
    m_selected = n;
    // tabPressed carries m_previous, the tab given to the previous call. Only then does m_previous
    // become n.
    emit tabPressed(m_previous);
    m_previous = n;
    relayout();
    // shownTab is read before and after, so accessibility hears of the move from the old tab to
    // the new one.
    TabStripAccessible::selectionMoved(this, shownBefore, shownTab());
}

QString TabStrip::tabCaption(int n) const
{
    // Every per-tab accessor takes a 1-based n, and n - 1 indexes the records.
    return m_tabs.at(n - 1).caption;
}

void TabStrip::setTabCaption(int n, const QString& caption)
{
    m_tabs[n - 1].caption = caption;
    rebuildAccessKeys();
    update();
    if (QAccessible::isActive()) {
        // The strip's interface numbers its children from 0.
        QAccessibleEvent event(QAccessible::queryAccessibleInterface(this)->child(n - 1), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

int TabStrip::tabWidth(int n) const
{
    return m_tabs.at(n - 1).width;
}

void TabStrip::setTabWidth(int n, int width)
{
    m_tabs[n - 1].width = width;
    relayout();
}

void TabStrip::setTabPicture(int n, const QPixmap& picture)
{
    m_tabs[n - 1].picture = picture;
    update();
}

TabEdges TabStrip::tabEdges(int n) const
{
    return m_edges.at(n - 1);
}

void TabStrip::setTabHeight(int height)
{
    m_tabHeight = height;
    relayout();
}

void TabStrip::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void TabStrip::setForeColor(const QColor& color)
{
    m_foreColor = color;
    update();
}

void TabStrip::setForeColorActive(const QColor& color)
{
    m_foreColorActive = color;
    update();
}

void TabStrip::setForeColorHot(const QColor& color)
{
    m_foreColorHot = color;
    update();
}

void TabStrip::setFrameColor(const QColor& color)
{
    m_frameColor = color;
    update();
}

void TabStrip::setMaskColor(const QColor& color)
{
    m_maskColor = color;
    update();
}

void TabStrip::setAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void TabStrip::relayout()
{
    QList<int> widths;
    for (int i = 0; i < m_count; ++i)
        widths << m_tabs[i].width;
    // Only the first m_count widths are passed, so records beyond the count get no edges.
    m_edges = layoutTabs(widths, m_tabHeight, m_selected);
    update();
}

void TabStrip::rebuildAccessKeys()
{
    // Old grabs are released first, so a renamed caption loses its old Alt key.
    for (const int id : std::as_const(m_shortcutIds))
        releaseShortcut(id);
    m_shortcutIds.clear();
    for (int i = 0; i < m_count; ++i) {
        const QChar key = accessKeyOf(m_tabs[i].caption);
        // A caption without an access key stores 0. This keeps one id per tab, so an id's position
        // plus 1 is its tab number.
        m_shortcutIds << (key.isNull() ? 0 : grabShortcut(QKeySequence(Qt::ALT | key.toUpper().unicode())));
    }
}

bool TabStrip::bodyContains(const QPoint& point) const
{
    // The body is every point at or below m_tabHeight inside the widget.
    return point.y() >= m_tabHeight && rect().contains(point);
}

bool TabStrip::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // The id's position gives the tab; position 2 selects tab 3.
        const int index = m_shortcutIds.indexOf(static_cast<QShortcutEvent*>(event)->shortcutId());
        if (index >= 0) {
            setSelectedTab(index + 1);
            return true;
        }
    }
    return QWidget::event(event);
}

void TabStrip::drawTopEdge(QPainter& painter, const TabEdges& tab) const
{
    // Three highlight rows mark a tab's top, the third one pixel wider on each side than the two
    // above it.
    hLine(painter, tab.left + 2, tab.right - 1, tab.top, QColor(kTopLine1));
    hLine(painter, tab.left + 2, tab.right - 1, tab.top + 1, QColor(kTopLine2));
    hLine(painter, tab.left + 1, tab.right, tab.top + 2, QColor(kTopLine3));
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    // Only alignments 0 and 1 are drawn; any other value leaves just the background.
    if (m_alignment != 0 && m_alignment != 1)
        return;

    const int w = width();
    const int h = height();
    // These lines frame the body: a top line at m_tabHeight, a bottom line, and two sides running
    // from m_tabHeight to the bottom.
    hLine(p, 0, w - 1, m_tabHeight, m_frameColor);
    hLine(p, 0, w - 1, h - 1, m_frameColor);
    vLine(p, 0, m_tabHeight, h - 1, m_frameColor);
    vLine(p, w - 1, m_tabHeight, h - 1, m_frameColor);

    const int selected = shownTab();
    // The band rows k = 0..r are filled upward from t.bottom - 1. A tab height of 20 gives 16
    // rows.
    const int r = m_tabHeight - 5;
    for (int n = 1; n <= m_count; ++n) {
        if (n == selected)
            continue;
        const TabEdges& t = m_edges[n - 1];
        vLine(p, t.left, t.top + 2, t.bottom, m_frameColor);
        hLine(p, t.left + 2, t.right - 1, t.top, m_frameColor);
        vLine(p, t.right, t.top + 2, t.bottom, m_frameColor);
        dot(p, t.left + 1, t.top + 1, m_frameColor);
        dot(p, t.right - 1, t.top + 1, m_frameColor);
        for (int k = 0; k <= r; ++k)
            hLine(p, t.left + 1, t.right - 1, t.bottom - 1 - k, tabBandColor(m_backColor, k, r));
    }

    // A selection beyond the count, as after deleteTab, draws no raised tab.
    if (selected <= m_count) {
        const TabEdges& t = m_edges[selected - 1];
        // Clearing the selected tab to the background opens its bottom into the body, so its sides
        // stop at bottom - 1 and it gets no bottom line.
        p.fillRect(t.left, t.top, t.right - t.left, t.bottom - t.top, m_backColor);
        vLine(p, t.left, t.top + 2, t.bottom - 1, m_frameColor);
        vLine(p, t.right, t.top + 2, t.bottom - 1, m_frameColor);
        hLine(p, t.left + 2, t.right - 1, t.top, m_frameColor);
        dot(p, t.left + 1, t.top + 1, m_frameColor);
        dot(p, t.right - 1, t.top + 1, m_frameColor);
        dot(p, 0, m_tabHeight + 1, m_frameColor);
        if (hasFocus())
            drawTopEdge(p, t);
    }
    // The hover highlight goes only on a hovered tab other than the selected one.
    if (m_hot != 0 && m_hot != selected && m_hot <= m_count)
        drawTopEdge(p, m_edges[m_hot - 1]);

    p.setFont(font());
    for (int n = 1; n <= m_count; ++n) {
        const Tab& tab = m_tabs[n - 1];
        const TabEdges& t = m_edges[n - 1];
        if (!tab.picture.isNull()) {
            QPixmap picture = tab.picture;
            // Pixels in m_maskColor turn transparent. The mask is set on a local copy at each
            // paint, so the stored picture keeps no mask.
            picture.setMask(picture.createMaskFromColor(m_maskColor));
            const int y = t.top + (m_tabHeight - t.top - picture.height()) / 2;
            p.drawPixmap(t.left + kPictureIndent, y, picture);
        }
        // The active colour goes to the selected tab, the hot colour to the hovered one, and the
        // plain colour to the rest.
        p.setPen(n == selected ? m_foreColorActive : n == m_hot ? m_foreColorHot : m_foreColor);
        p.drawText(captionBox(n), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, tab.caption);
    }
}

QRect TabStrip::captionBox(int n) const
{
    const Tab& tab = m_tabs.at(n - 1);
    const TabEdges& t = m_edges.at(n - 1);
    const QFontMetrics metrics(font());
    // The 1000-pixel height leaves room for word wrap, so the box gets the caption's full wrapped
    // height.
    QRect box = metrics.boundingRect(QRect(t.left, t.top, t.right - t.left, 1000),
                                     Qt::TextWordWrap | Qt::TextShowMnemonic, tab.caption);
    // Marks may reach past the letters' advance (the horn of "ờ"), and
    // drawText clips to its box: widen it, centred, to hold all the ink.
    const QRectF ink = QFontMetricsF(font()).tightBoundingRect(captionWithoutMarkers(tab.caption));
    // If the ink runs from -1.5 to 0.2 past the box's width, qCeil(1.5) is 2. The box grows by 4
    // and is later shifted left by 2, so its centre stays put.
    const int overhang = qMax(0, qCeil(qMax(-ink.left(), ink.right() - box.width())));
    box.setWidth(box.width() + 2 * overhang);
    box.moveTopLeft(QPoint(t.left, t.top));
    const int pictureWidth = tab.picture.isNull() ? 0 : tab.picture.width();
    // With m_tabHeight 20 and a caption 15 pixels high, dy is (20 - 15) / 2 = 2.5, which rounds to
    // 3, whatever t.top is.
    const int dy = qRound((m_tabHeight + t.top - (box.bottom() + 1)) / 2.0);
    box.translate(kCaptionIndent + pictureWidth - overhang, dy);
    // The fallback keeps the box at least 2 pixels inside the tab's left edge.
    if (box.right() >= t.right) // too wide for its indent: centre it in the tab
        box.moveLeft(qMax(t.left + 2, t.left + (t.right - t.left - box.width() + 1) / 2));
    return box;
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
    // Every tab is tested, and each one containing the point is selected in turn, so the last such
    // tab ends selected.
    for (int n = 1; n <= m_count; ++n)
        if (m_edges[n - 1].contains(pos.x(), pos.y()))
            setSelectedTab(n);
}

void TabStrip::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TabStrip::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), pos.x(), pos.y());
    // Inside the body the hot tab is cleared. m_bodyMarked limits the repaint to the first move
    // into the body.
    if (bodyContains(pos)) {
        m_hot = 0;
        if (!m_bodyMarked) {
            m_bodyMarked = true;
            update();
        }
        return;
    }
    for (int n = 1; n <= m_count; ++n) {
        // A repaint happens only when the hovered tab changes. A point in the header outside every
        // tab leaves m_hot as it was.
        if (n != m_hot && m_edges[n - 1].contains(pos.x(), pos.y())) {
            m_hot = n;
            m_bodyMarked = false;
            update();
        }
    }
}

void TabStrip::leaveEvent(QEvent*)
{
    emit mouseOut();
    // Leaving the strip clears both hover states.
    m_hot = 0;
    m_bodyMarked = false;
    update();
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    // The arrows stop at the first and last tab. Left on tab 1 selects tab 1 again, which still
    // emits tabPressed.
    case Qt::Key_Up: setSelectedTab(qMax(1, m_selected - 1)); break;
    case Qt::Key_Right:
    case Qt::Key_Down: setSelectedTab(qMin(m_count, m_selected + 1)); break;
    default: QWidget::keyPressEvent(event);
    }
}

void TabStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // After Qt has announced the strip itself, so the selected tab is what
    // a screen reader reads.
    QTimer::singleShot(0, this, [this] {
        // Checked again because focus can leave before the zero-delay timer fires.
        if (hasFocus())
            TabStripAccessible::focusEntered(this);
    });
}

void TabStrip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace lumo

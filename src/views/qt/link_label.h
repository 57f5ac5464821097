#pragma once

#include <QLabel>
#include <QUrl>

namespace lumo {

// A web address shown as a link: Tab stops on it, Enter or a click opens it
// (opened()), and a screen reader finds a link named by the address.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QUrl& url, QWidget* parent = nullptr);

    QUrl url() const { return m_url; }
    // What Enter, a click and a screen reader's press do.
    void open();

signals:
    void opened(const QUrl& url);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QUrl m_url;
};

} // namespace lumo

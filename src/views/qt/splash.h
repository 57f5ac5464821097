#pragma once

#include <QPixmap>
#include <QWidget>

namespace lumo {

// The start-up splash: white, framed, the program's picture at the left,
// its title, version and a loading line. No behaviour of its own.
class Splash : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{262, 135};

    explicit Splash(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace lumo

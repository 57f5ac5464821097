#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace lumo {

class UniButton;
class UniLabel;

// The articles of tab 6, laid over the panel `tailieu` it is given: three
// picture buttons choose the article on this year, on the age for
// building (scrolled with two buttons inside its box) or on choosing a day.
class ArticlesPanel : public QWidget {
    Q_OBJECT

public:
    explicit ArticlesPanel(QWidget* panel);

    // What opening the tab shows: the year article. The building article
    // keeps its scroll position.
    void showYearArticle();

    QAbstractButton* Option3() const { return m_option3; }
    QAbstractButton* Option4() const { return m_option4; }
    QAbstractButton* Option5() const { return m_option5; }
    UniLabel* tinhlich() const { return m_tinhlich; }
    QWidget* huongnha() const { return m_huongnha; }
    UniLabel* xuatxu() const { return m_xuatxu; }
    UniLabel* cachchon() const { return m_cachchon; }
    UniButton* scrollUpButton() const { return m_up; }
    UniButton* scrollDownButton() const { return m_down; }
    // The article's top inside its box, in twips (30 .. -3570).
    int xuatxuTop() const { return m_xuatxuTop; }

private:
    QAbstractButton* addOption(int x, int y, int width, int height, int picture, const char* tip,
                               const QString& caption, const QRect& captionPlace);
    UniLabel* addArticle(QWidget* parent, const QRect& place, const char* vni);
    UniLabel* addScrolledArticle(const QRect& place, const char* vni, const QString& name);
    void showArticle(QWidget* article);
    void scrollBy(bool up);

    QAbstractButton* m_option3 = nullptr;
    QAbstractButton* m_option4 = nullptr;
    QAbstractButton* m_option5 = nullptr;
    UniLabel* m_tinhlich = nullptr;
    QWidget* m_huongnha = nullptr;
    UniLabel* m_xuatxu = nullptr;
    UniLabel* m_cachchon = nullptr;
    UniButton* m_up = nullptr;
    UniButton* m_down = nullptr;
    int m_xuatxuTop = 0;
};

} // namespace lumo

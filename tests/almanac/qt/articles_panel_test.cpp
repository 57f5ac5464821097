/*
 * Exercises ArticlesPanel, where three buttons choose which of three article labels is visible.
 * The building article is moved by scroll buttons, with its offset read through xuatxuTop and the
 * label's y. Tests check switching, both scroll bounds, that the offset survives leaving and
 * returning to that article, and the article texts. They also check their length, that one font
 * covers every letter, that each text fits its box, and the Tab and arrow-key order. The frame is
 * shown in SetUp, so isVisible reports which article is chosen.
 */
#include <QAbstractButton>
#include <QRawFont>
#include <QTest>

#include <gtest/gtest.h>

#include "almanac/articles.h"
#include "almanac/qt/articles_panel.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "support/keyboard_walk.h"
#include "support/qstring_print.h"
#include "support/view_frames.h"
#include "views/article_scroll.h"

using namespace lumo;

namespace {

class ArticlesPanelTest : public ::testing::Test {
protected:
    // Shown here so that isVisible() reflects the chosen article; in a hidden window every child
    // reads as not visible.
    void SetUp() override
    {
        frame = makeViewFrame();
        panel = new ArticlesPanel(frame);
        frame->show();
    }
    void TearDown() override { delete frame; }

    void click(QAbstractButton* button, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    // Which of the three articles is shown: 3, 4 or 5 after its button; 0 for several.
    int shown() const
    {
        const bool y = panel->tinhlich()->isVisible();
        const bool b = panel->huongnha()->isVisible();
        const bool c = panel->cachchon()->isVisible();
        // The bools add as 0 or 1; any count other than one visible article returns 0.
        if (y + b + c != 1)
            return 0;
        return y ? 3 : b ? 4 : 5;
    }

    QWidget* frame = nullptr;
    ArticlesPanel* panel = nullptr;
};

TEST_F(ArticlesPanelTest, ButtonsChooseTheArticle)
{
    // The year article, option 3, is the one shown at start.
    EXPECT_EQ(shown(), 3);
    click(panel->Option4());
    EXPECT_EQ(shown(), 4);
    click(panel->Option5());
    EXPECT_EQ(shown(), 5);
    click(panel->Option3());
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(panel->Option4()->accessibleName(), QStringLiteral("Xây Dựng"));
}

TEST_F(ArticlesPanelTest, BuildingArticleScrollsWithinItsBounds)
{
    click(panel->Option4());
    // Scrolling up at the top changes nothing: the offset stays at kArticleTopStart and the label
    // at y 2.
    click(panel->scrollUpButton());
    EXPECT_EQ(panel->xuatxuTop(), kArticleTopStart);
    EXPECT_EQ(panel->xuatxu()->y(), 2);

    // 36 clicks reach the lower bound, offset -3570 with the label at y -238; one more click
    // leaves it there.
    click(panel->scrollDownButton(), 36);
    EXPECT_EQ(panel->xuatxuTop(), -3570);
    EXPECT_EQ(panel->xuatxu()->y(), -238);
    click(panel->scrollDownButton());
    EXPECT_EQ(panel->xuatxuTop(), -3570);

    // Five clicks up move the offset from -3570 to -3070, 100 per click.
    click(panel->scrollUpButton(), 5);
    EXPECT_EQ(panel->xuatxuTop(), -3070);
    // Another article, then the tab again: the year article, the place kept.
    click(panel->Option5());
    // Returning to the tab resets to the year article and its button, but the building article
    // keeps its offset of -3070.
    panel->showYearArticle();
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(panel->Option3()->isChecked());
    click(panel->Option4());
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(panel->xuatxuTop(), -3070);
    EXPECT_EQ(panel->scrollUpButton()->accessibleName(), QStringLiteral("Cuộn lên"));
}

TEST_F(ArticlesPanelTest, ArticlesHaveTheirSubjectsAndSizes)
{
    const struct {
        const char* vni;
        int size;
        const char* opening;
        std::vector<const char*> mentions;
    } articles[] = {
        {kYearArticle,
         1318,
         "Tho6ng tin ve62 tu72ng na8m se4 d9u7o75c co61 ga81ng ca65p nha65t theo tu72ng phie6n ba3n",
         {"Đinh Hợi", "17 tháng 2 năm 2007", "Hỷ thần", "Tài thần", "giờ tốt", "Lumo"}},
        {kBuildingArticle,
         2245,
         "                                     Cho5n tuo63i xa6y nha2",
         {"Kim Lâu", "Hoang ốc", "Tam Tai", "Thân, Tý, Thìn", "Dần, Ngọ, Tuất", "Tỵ, Dậu, Sửu", "Hợi, Mão, Mùi",
          "12, 15, 17, 19, 21, 24", "69, 71, 73, 75", "12, 14, 15, 18, 21", "69, 72, 74, 75"}},
        {kChoosingDayArticle,
         1015,
         "Muo61n cho5n nga2y to61t d9e63 du2ng ne6n chu1 y1 pha6n loa5i nhu7 sau:",
         {"mùng 5, 14 và 23", "tháng Giêng ngày Thân", "tháng 5 ngày Tý", "tháng Chạp ngày Mùi", "Xây dựng"}},
    };
    // Each article must start with its VNI opening, stay within 5% of its expected length, and,
    // once shown as Unicode by UniLabel, contain every mention.
    for (const auto& a : articles) {
        const std::string text = a.vni;
        // rfind from position 0 returns 0 only when the text starts with the opening.
        EXPECT_EQ(text.rfind(a.opening, 0), 0u) << a.opening;
        // For the year article this allows 1318 plus or minus 65.9 bytes.
        EXPECT_NEAR(static_cast<double>(text.size()), a.size, a.size * 0.05) << a.opening;
        UniLabel label(QString::fromLatin1(a.vni));
        for (const char* mention : a.mentions)
            EXPECT_TRUE(label.text().contains(QString::fromUtf8(mention))) << mention;
    }
}

TEST_F(ArticlesPanelTest, EveryLetterInOneFace)
{
    for (UniLabel* article : {panel->tinhlich(), panel->xuatxu(), panel->cachchon()}) {
        // Each character but the newline must have a glyph in the label's own font, so none is
        // drawn from a fallback face.
        const QRawFont face = QRawFont::fromFont(article->font());
        ASSERT_TRUE(face.isValid());
        for (QChar c : article->text()) {
            if (c != QLatin1Char('\n')) {
                EXPECT_TRUE(face.supportsCharacter(c)) << QString(c).toStdString();
            }
        }
    }
}

TEST_F(ArticlesPanelTest, ArticlesFitTheirBoxes)
{
    // The year and day articles scroll in their boxes when they are longer.
    for (UniLabel* article : {panel->tinhlich(), panel->cachchon()}) {
        // Its button is clicked first so the article is visible and laid out before measuring.
        click(article == panel->tinhlich() ? panel->Option3() : panel->Option5());
        EXPECT_LE(article->heightForWidth(article->width()), article->height()) << article->objectName().toStdString();
    }
    // The building article is read through its box down to the last position.
    const int lastVisible = panel->huongnha()->height() + 238;
    EXPECT_LE(panel->xuatxu()->heightForWidth(panel->xuatxu()->width()), lastVisible);
}

} // namespace

// Tab walks the chosen article's button, then its box (the arrows scroll
// it there) and the article, round again,
// and Shift+Tab back; the arrows reach the other buttons. Every stop has
// a Vietnamese name.
TEST_F(ArticlesPanelTest, TabWalksTheChoiceThenTheArticle)
{
    ASSERT_TRUE(activate(frame));
    // The year article's grandparent is the box it scrolls in, the first Tab stop after the
    // button.
    QWidget* yearBox = panel->tinhlich()->parentWidget()->parentWidget();
    const QList<QWidget*> forward = {yearBox, panel->tinhlich(), panel->Option3()};
    const QList<QWidget*> walked = tabWalk(panel->Option3());
    EXPECT_EQ(walked, forward) << namesOf(walked).join(u'|').toStdString();
    const QList<QWidget*> backward = {panel->tinhlich(), yearBox, panel->Option3()};
    const QList<QWidget*> back = tabWalk(panel->Option3(), false);
    EXPECT_EQ(back, backward) << namesOf(back).join(u'|').toStdString();

    // Down moves focus to the next option and shows its article, which is how the other buttons
    // are reached.
    QTest::keyClick(panel->Option3(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), panel->Option4());
    EXPECT_TRUE(panel->huongnha()->isVisible());
    // The building article adds its two scroll buttons to the walk.
    const QList<QWidget*> building = {panel->xuatxu(), panel->scrollUpButton(), panel->scrollDownButton(),
                                      panel->Option4()};
    const QList<QWidget*> walkedBuilding = tabWalk(panel->Option4());
    EXPECT_EQ(walkedBuilding, building) << namesOf(walkedBuilding).join(u'|').toStdString();

    for (QWidget* w : keyboardControls(panel))
        EXPECT_EQ(nameProblem(w), QString()) << w->metaObject()->className() << " " << w->objectName().toStdString();
}

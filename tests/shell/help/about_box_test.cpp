/*
 * Opens the About box in two ways: as a modal window through ShowAbout, and as a plain box that is
 * not shown. ShowAbout returns only after the box has closed, so the first test collects what it
 * sees inside a ModalAnswerer callback and checks the copies afterwards. The second test turns
 * card areas by the tilt of their pictures into box coordinates and compares them along the
 * stacking order.
 */
#include "shell/help/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPolygonF>
#include <QPushButton>
#include <QTest>

#include "resources/picture_library.h"
#include "shell/drawing/picture_widget.h"
#include "support/cards.h"
#include "support/modal_answerer.h"

namespace bsz {
namespace {

namespace cards = test::cards;

TEST(AboutBoxTest, ShowsTheVersionAndTheCardsAndClosesWithOk) {
    QWidget mainWindow;
    // Away from the screen's corner, so that a box placed relative to the screen instead of this
    // window would miss the expected offset.
    mainWindow.move(40, 30);
    mainWindow.show();

    QString title;
    QPoint place;
    QStringList texts;
    std::vector<int> pictures;
    bool textsFit = true;
    bool closedByOk = false;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<AboutBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        place = box->frameGeometry().topLeft();
        for (const PictureWidget* image : box->Images()) {
            // Picture ids lie 100 above the numbers PictureOf gives: id 107 is kept as 7.
            pictures.push_back(image->PictureId() - 100);
        }
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            texts.append(label->text());
            // The text has to fit at the label's real width, where wrapping may add lines, as well
            // as at its preferred size.
            textsFit = textsFit && label->heightForWidth(label->width()) <= label->height() &&
                       label->sizeHint().height() <= label->height();
        }
        QTest::mouseClick(box->findChild<QPushButton*>("Okay"), Qt::LeftButton);
        closedByOk = !box->isVisible();
    });
    ShowAbout(&mainWindow);

    // Without an answer the copies above are still empty, and the checks below would mean nothing.
    ASSERT_TRUE(answerer.Acted()) << "no modal About box";
    EXPECT_TRUE(closedByOk) << "OK closes it";
    EXPECT_EQ(title, "About Brimstone ZAP");
    EXPECT_EQ(place, mainWindow.frameGeometry().topLeft() + QPoint(187, 143));
    EXPECT_TRUE(texts.contains("Version 1.5"));
    EXPECT_TRUE(texts.contains("Original \"About\" Information:"));
    EXPECT_TRUE(textsFit);
    // Image1..Image11.
    EXPECT_EQ(pictures, (std::vector<int>{
                            cards::PictureOf(cards::Brimstone),
                            cards::PictureOf(cards::HolyDefender), cards::PictureOf(cards::Quitter),
                            cards::PictureOf(cards::Fucker), cards::PictureOf(cards::Shitter),
                            cards::PictureOf(cards::Aids), cards::PictureOf(cards::LuckOfTheIrish),
                            cards::PictureOf(cards::Glasnost), cards::PictureOf(cards::MagicRed5),
                            cards::PictureOf(cards::Mad), cards::PictureOf(cards::SixtyNine)}));
}

// Where a part of a card, given from the card's top-left corner, lies in the box.
QPolygonF InTheBox(const PictureWidget& image, const QRectF& part) {
    const QSizeF card = PictureSize(image.PictureId());
    // The steps apply to a point in reverse order: a 40 by 60 card has its corner moved to (-20,
    // -30), is turned about its own centre, and is then carried to the picture's centre.
    QTransform place;
    place.translate(QRectF(image.geometry()).center().x(), QRectF(image.geometry()).center().y());
    place.rotate(image.Tilt());
    place.translate(-card.width() / 2, -card.height() / 2);
    return place.map(QPolygonF(part));
}

TEST(AboutBoxTest, NoCardLiesOverTheNameAtAnotherCardsFoot) {
    AboutBox box(nullptr);
    // Qt keeps child widgets in stacking order, the topmost last, so a higher index lies above.
    const QObjectList stacking = box.children();
    for (const PictureWidget* under : box.Images()) {
        const QSizeF card = PictureSize(under->PictureId());
        // The label band across the card's foot.
        const QPolygonF name = InTheBox(*under, QRectF(3, 44, card.width() - 6, 12));
        for (const PictureWidget* over : box.Images()) {
            if (stacking.indexOf(over) > stacking.indexOf(under)) {
                EXPECT_FALSE(name.intersects(InTheBox(*over, QRectF(QPointF(0, 0), card))))
                    << over->objectName().toStdString() << " over the name of "
                    << under->objectName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace bsz

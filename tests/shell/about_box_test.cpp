#include "shell/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/picture_widget.h"

namespace bsz {
namespace {

// Hands the first modal window that appears to `answer`, closing it afterwards if the
// answer left it open; gives up after a few seconds.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        clock_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    bool Appeared() const { return appeared_; }
    bool ClosedByAnswer() const { return closedByAnswer_; }

private:
    void Poll() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer_.stop();
            appeared_ = true;
            answer_(modal);
            closedByAnswer_ = !modal->isVisible();
            if (!closedByAnswer_) {
                modal->close();
            }
        } else if (clock_.elapsed() > 3000) {
            timer_.stop();
        }
    }

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool appeared_ = false;
    bool closedByAnswer_ = false;
};

TEST(AboutBoxTest, ShowsTheVersionAndTheCardsAndClosesWithOk) {
    QWidget mainWindow;
    mainWindow.move(40, 30);
    mainWindow.show();

    QString title;
    QPoint place;
    QStringList texts;
    std::vector<int> pictures;
    bool textsFit = true;
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<AboutBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        place = box->frameGeometry().topLeft();
        for (const PictureWidget* image : box->Images()) {
            pictures.push_back(image->PictureId() - 100);
        }
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            texts.append(label->text());
            textsFit = textsFit && label->heightForWidth(label->width()) <= label->height() &&
                       label->sizeHint().height() <= label->height();
        }
        QTest::mouseClick(box->findChild<QPushButton*>("Okay"), Qt::LeftButton);
    });
    ShowAbout(&mainWindow);

    ASSERT_TRUE(watcher.Appeared()) << "no modal About box";
    EXPECT_TRUE(watcher.ClosedByAnswer()) << "OK closes it";
    EXPECT_EQ(title, "About Brimstone ZAP");
    EXPECT_EQ(place, mainWindow.frameGeometry().topLeft() + QPoint(187, 143));
    EXPECT_TRUE(texts.contains("Version 1.5"));
    EXPECT_TRUE(texts.contains("Original \"About\" Information:"));
    EXPECT_TRUE(textsFit);
    // Image1..Image11.
    EXPECT_EQ(pictures, (std::vector<int>{78, 55, 61, 67, 72, 62, 63, 56, 57, 73, 74}));
}

}  // namespace
}  // namespace bsz

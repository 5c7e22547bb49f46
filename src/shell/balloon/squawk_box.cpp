#include "shell/balloon/squawk_box.h"

#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "geometry/display_index.h"
#include "geometry/layout.h"
#include "resources/picture_library.h"
#include "shell/balloon/balloon_place.h"
#include "shell/drawing/pixels.h"
#include "shell/drawing/table_fonts.h"
#include "shell/table_view/over_table.h"
#include "shell/table_view/table_widget.h"

namespace bsz {
namespace {

// The balloon's parts in twips, as the layout gives them.
constexpr layout::Rect kBalloon{0, 0, 3495, 600};
constexpr layout::Rect kFace{120, 120, 495, 495};
constexpr layout::Rect kOutburst{720, 120, 2655, 495};

// A part of the balloon in pixels, grown with the table.
QRect Grown(const layout::Rect& twips, double factor) {
    const auto pixels = [factor](int t) {
        return static_cast<int>(std::lround(t * factor / layout::kTwipsPerPixel));
    };
    return {pixels(twips.Left), pixels(twips.Top), pixels(twips.Width), pixels(twips.Height)};
}

// The persona's face, painted as vector art at whatever scale the screen has.
class FaceView : public QWidget {
public:
    FaceView(int persona, QWidget* parent) : QWidget(parent), persona_(persona) {
        setObjectName(QStringLiteral("Face"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintPicture(painter, QRectF(rect()), persona_);
    }

private:
    int persona_;
};

// The balloon at the game's spot, in screen coordinates, moved onto the table, off the
// speaker's cards and onto the screen. The table's rule works in the table's twips.
QRect OnTableAndScreen(const QWidget& mainWindow, const QRect& atSpot, int slot) {
    QRect place = atSpot;
    if (const TableWidget* table = TableUnder(&mainWindow)) {
        const QPoint origin = table->mapToGlobal(QPoint(0, 0));
        const auto twips = [table](QPoint pixels) {
            return table->ToTwips(QPointF(pixels)).toPoint();
        };
        const QRect spotTwips(twips(atSpot.topLeft() - origin),
                              twips(atSpot.bottomRight() + QPoint(1, 1) - origin) - QPoint(1, 1));
        const QRect tableTwips(twips(QPoint(0, 0)),
                               twips(QPoint(table->width(), table->height())) - QPoint(1, 1));
        SeatedSlots seated{};
        for (int s = 0; s <= kLastSlot; ++s) {
            seated[static_cast<std::size_t>(s)] = table->Controls().PlayerName[s].Visible;
        }
        const QRect placed = PlaceBalloon(spotTwips, slot, tableTwips, seated);
        place.moveTopLeft(table->FromTwips(QPointF(placed.topLeft())).toPoint() + origin);
    }
    if (const QScreen* screen = mainWindow.screen()) {
        place = KeptInside(place, screen->availableGeometry());
    }
    return place;
}

class SquawkBox : public QDialog {
public:
    SquawkBox(QWidget* mainWindow, const BalloonRequest& balloon, const QString& speaker)
        : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint),
          mainWindow_(mainWindow),
          balloon_(balloon),
          milliseconds_(std::max(0, balloon.Milliseconds)) {
        setObjectName(QStringLiteral("SquawkBox"));
        // Not modal: the balloon holds the game, not the window, so that the menus, the
        // close button and Shift+F8 stay live while it stands. The keys stay where they were.
        setAttribute(Qt::WA_ShowWithoutActivating);
        // A square opaque window: translucency would leave black corners without a
        // compositor.
        // The colours of a document window, where the system puts text on a plain ground.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Base));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
        setPalette(colours);
        setAutoFillBackground(true);
        // The player waits for the balloon to go; the pointer says so.
        setCursor(Qt::ForbiddenCursor);

        face_ = new FaceView(balloon.Persona, this);
        // The face alone does not say who speaks: the name stands over the line.
        name_ = new QLabel(this);
        name_->setObjectName(QStringLiteral("Speaker"));
        name_->setTextFormat(Qt::PlainText);
        name_->setText(speaker + QLatin1Char(':'));
        name_->setVisible(!speaker.isEmpty());
        outburst_ = new QLabel(this);
        outburst_->setObjectName(QStringLiteral("Outburst"));
        // A line can hold a player's name, which must show as typed.
        outburst_->setTextFormat(Qt::PlainText);
        outburst_->setWordWrap(true);
        outburst_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        outburst_->setText(QString::fromStdString(balloon.Line));
        setAccessibleName(speaker.isEmpty() ? outburst_->text()
                                            : name_->text() + QLatin1Char(' ') + outburst_->text());
        // A table resized while the balloon stands takes the balloon along, grown alike.
        if (auto* table =
                mainWindow != nullptr ? mainWindow->window()->findChild<TableWidget*>() : nullptr) {
            table->installEventFilter(this);
        }
        Fit();

        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &QDialog::accept);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (!timer_.isActive()) {
            timer_.start(milliseconds_);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The table takes its new scale in its own resize event, which comes after this.
        if (event->type() == QEvent::Resize) {
            QMetaObject::invokeMethod(
                this, [this] { Fit(); }, Qt::QueuedConnection);
        }
        return QDialog::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        painter.fillRect(0, 0, width(), border_, ink);
        painter.fillRect(0, height() - border_, width(), border_, ink);
        painter.fillRect(0, 0, border_, height(), ink);
        painter.fillRect(width() - border_, 0, border_, height(), ink);
    }

    // Keys must not end the balloon early; the timer does. A close request of the window
    // system is let through, so that quitting the program is never held up.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }

private:
    // Lays the balloon out as much grown as the table is now, and places it at its spot.
    void Fit() {
        const double factor = TableFactor(mainWindow_);
        border_ = std::max(1, static_cast<int>(std::lround(factor)));
        setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25 * factor, true));
        const QRect faceRect = Grown(kFace, factor);
        face_->setGeometry(faceRect);
        const QRect outburstArea = Grown(kOutburst, factor);
        const int nameHeight = name_->isVisibleTo(this) ? name_->sizeHint().height() : 0;
        name_->setGeometry(outburstArea.left(), outburstArea.top(), outburstArea.width(),
                           nameHeight);
        // A long line grows the balloon downwards rather than losing its last words. The
        // face reaches past the nominal height, so the balloon always grows to hold it whole
        // inside the border.
        QRect outburstRect = outburstArea.adjusted(0, nameHeight, 0, 0);
        outburstRect.setHeight(
            std::max(outburstRect.height(), outburst_->heightForWidth(outburstRect.width())));
        outburst_->setGeometry(outburstRect);
        const QRect balloonRect = Grown(kBalloon, factor);
        const int contentBottom = std::max(faceRect.bottom(), outburstRect.bottom()) + 1;
        setFixedSize(balloonRect.width(), std::max(balloonRect.height(), contentBottom + border_));

        QRect place(
            OverTablePosition(mainWindow_, QPoint(Pixels(balloon_.Left), Pixels(balloon_.Top))),
            size());
        if (mainWindow_ != nullptr) {
            place = OnTableAndScreen(*mainWindow_, place, balloon_.Slot);
        }
        move(place.topLeft());
        update();
    }

    QWidget* mainWindow_;
    BalloonRequest balloon_;
    int milliseconds_;
    // The single fixed border, on the window's outermost pixels, as thick as the table's lines.
    int border_ = 1;
    FaceView* face_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* outburst_ = nullptr;
    QTimer timer_;
};

}  // namespace

void ShowSquawkBox(QWidget* mainWindow, const BalloonRequest& balloon, const QString& speaker) {
    SquawkBox box(mainWindow, balloon, speaker);
    QEventLoop standing;
    QObject::connect(&box, &QDialog::finished, &standing, &QEventLoop::quit);
    box.show();
    standing.exec();
}

}  // namespace bsz

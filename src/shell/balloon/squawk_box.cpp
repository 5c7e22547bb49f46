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

class SquawkBox : public QDialog {
public:
    // factor: how much the table has grown; the balloon grows alike.
    SquawkBox(QWidget* parent, const BalloonRequest& balloon, const QString& speaker, double factor)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
          milliseconds_(std::max(0, balloon.Milliseconds)),
          border_(std::max(1, static_cast<int>(std::lround(factor)))) {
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
        setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25 * factor, true));
        // The player waits for the balloon to go; the pointer says so.
        setCursor(Qt::ForbiddenCursor);

        auto* face = new FaceView(balloon.Persona, this);
        const QRect faceRect = Grown(kFace, factor);
        face->setGeometry(faceRect);

        // The face alone does not say who speaks: the name stands over the line.
        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("Speaker"));
        name->setTextFormat(Qt::PlainText);
        name->setText(speaker + QLatin1Char(':'));
        const QRect outburstArea = Grown(kOutburst, factor);
        const int nameHeight = speaker.isEmpty() ? 0 : name->sizeHint().height();
        name->setGeometry(outburstArea.left(), outburstArea.top(), outburstArea.width(),
                          nameHeight);
        name->setVisible(!speaker.isEmpty());

        auto* outburst = new QLabel(this);
        outburst->setObjectName(QStringLiteral("Outburst"));
        // A line can hold a player's name, which must show as typed.
        outburst->setTextFormat(Qt::PlainText);
        outburst->setWordWrap(true);
        outburst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        outburst->setText(QString::fromStdString(balloon.Line));
        setAccessibleName(speaker.isEmpty() ? outburst->text()
                                            : name->text() + QLatin1Char(' ') + outburst->text());
        // A long line grows the balloon downwards rather than losing its last words. The
        // face reaches past the nominal height, so the balloon always grows to hold it whole
        // inside the border.
        QRect outburstRect = outburstArea.adjusted(0, nameHeight, 0, 0);
        outburstRect.setHeight(
            std::max(outburstRect.height(), outburst->heightForWidth(outburstRect.width())));
        outburst->setGeometry(outburstRect);
        const QRect balloonRect = Grown(kBalloon, factor);
        const int contentBottom = std::max(faceRect.bottom(), outburstRect.bottom()) + 1;
        setFixedSize(balloonRect.width(), std::max(balloonRect.height(), contentBottom + border_));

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
    int milliseconds_;
    // The single fixed border, on the window's outermost pixels, as thick as the table's lines.
    int border_;
    QTimer timer_;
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

}  // namespace

void ShowSquawkBox(QWidget* mainWindow, const BalloonRequest& balloon, const QString& speaker) {
    SquawkBox box(mainWindow, balloon, speaker, TableFactor(mainWindow));
    QRect place(OverTablePosition(mainWindow, QPoint(Pixels(balloon.Left), Pixels(balloon.Top))),
                box.size());
    if (mainWindow) {
        place = OnTableAndScreen(*mainWindow, place, balloon.Slot);
    }
    box.move(place.topLeft());
    QEventLoop standing;
    QObject::connect(&box, &QDialog::finished, &standing, &QEventLoop::quit);
    box.show();
    standing.exec();
}

}  // namespace bsz

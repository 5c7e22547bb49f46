#include "shell/help/about_box.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "geometry/layout.h"
#include "shell/drawing/picture_widget.h"
#include "shell/drawing/pixels.h"
#include "shell/drawing/table_fonts.h"

namespace bsz {

namespace {

// The box's design in twips: its place from the main window's top-left corner, its size
// without the frame, and its controls from its own top-left corner.
constexpr int kLeftOffset = 2805;
constexpr int kTopOffset = 2145;
constexpr int kWidth = 8385;
constexpr int kHeight = 5100;
constexpr layout::Rect kOkay{4560, 3960, 1215, 495};
constexpr layout::Rect kLabel4{2040, 3480, 6135, 375};
constexpr layout::Rect kLabel2{2040, 120, 4215, 255};
constexpr layout::Rect kLabel1{2040, 480, 6135, 1695};
constexpr layout::Rect kLabel3{2040, 2280, 6135, 1095};

// The cards lie tilted in two loose columns, each one over the one below it, so that the
// name at a card's foot always shows and only the corner above it is hidden; a box holds
// a card of 645 x 885 twips at any of these tilts.
struct ScatteredCard {
    int Picture;
    int CentreX;
    int CentreY;
    qreal Tilt;
};
constexpr int kScatterBoxWidth = 900;
constexpr int kScatterBoxHeight = 1050;
// Image1..Image11.
constexpr ScatteredCard kImages[11] = {
    {78, 870, 4500, -3},  {55, 1320, 4050, 8}, {61, 570, 3660, -5}, {67, 1440, 3270, 7},
    {72, 660, 2880, -10}, {62, 1350, 2490, 4}, {63, 600, 2100, -7}, {56, 1410, 1710, 9},
    {57, 630, 1320, -4},  {73, 1290, 930, 6},  {74, 570, 540, -8},
};

constexpr QStringView kCredits =
    u"Brimstone ZAP is the shedding game of the ZAP family as it is played late at night "
    u"round the kitchen table: two decks in one, twenty-seven special cards, wild draws that "
    u"stack and three defenders that send an attack on its way. Points are bad, grudges run "
    u"long and the lowest score wins.\n\n"
    u"With thanks to every player who ever argued a house rule until dawn, and to all who "
    u"passed these rules on from hand to hand.";

constexpr QStringView kHistory =
    u"Version history:\n"
    u"1.0  Two decks in one, twenty-seven special cards and up to seven computer opponents "
    u"with tempers of their own.\n"
    u"1.5  The Sissy game, three playing speeds, table talk that can be silenced, and help "
    u"for every special card.";

QLabel* WhiteLabel(const char* name, const QString& text, const layout::Rect& at, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(PixelRect(at));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("About"));
    // A fixed border with neither control box nor minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("About Brimstone ZAP"));
    setFixedSize(Pixels(kWidth), Pixels(kHeight));
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(palette);
    setAutoFillBackground(true);

    // From the bottom up, so that each card lies over the one below it.
    for (int i = 0; i <= 10; ++i) {
        const ScatteredCard& card = kImages[i];
        auto* image = new PictureWidget(card.Picture + 100, this, card.Tilt);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(
            PixelRect({card.CentreX - kScatterBoxWidth / 2, card.CentreY - kScatterBoxHeight / 2,
                       kScatterBoxWidth, kScatterBoxHeight}));
        images_[static_cast<size_t>(i)] = image;
    }

    WhiteLabel("Label2", QStringLiteral("Original \"About\" Information:"), kLabel2, this);
    WhiteLabel("Label1", kCredits.toString(), kLabel1, this)->setWordWrap(true);
    WhiteLabel("Label3", kHistory.toString(), kLabel3, this)->setWordWrap(true);
    WhiteLabel("Label4", QStringLiteral("Version 1.5"), kLabel4, this);

    auto* okay = new QPushButton(QStringLiteral("OK"), this);
    okay->setObjectName(QStringLiteral("Okay"));
    okay->setGeometry(PixelRect(kOkay));
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);

    // Moved before it is first shown, a window's position is its frame's.
    if (mainWindow) {
        move(mainWindow->window()->frameGeometry().topLeft() +
             QPoint(Pixels(kLeftOffset), Pixels(kTopOffset)));
    }
}

void ShowAbout(QWidget* mainWindow) {
    AboutBox box(mainWindow);
    box.exec();
}

}  // namespace bsz

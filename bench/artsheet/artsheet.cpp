// Renders every picture of the game at 1x and at 2x onto one PNG, each labelled with its id,
// on the table's green, so that the whole set can be looked over at once.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "resources/picture_library.h"

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
constexpr int kSheetWidth = 1560;

std::vector<std::vector<int>> Sections() {
    std::vector<int> cards;
    for (int id = bsz::kCardBackPicture; id <= bsz::kLastCardFacePicture; ++id)
        cards.push_back(id);
    std::vector<int> faces;
    for (int id = bsz::kFirstPersonaPicture; id <= bsz::kLastPersonaPicture; ++id)
        faces.push_back(id);
    return {cards,
            faces,
            {bsz::kArrowClockwisePicture, bsz::kArrowCounterClockwisePicture,
             bsz::kHelpArrowPicture, bsz::kAppIconPicture, bsz::kShufflingPicture},
            {bsz::kScorePadPicture}};
}

QSize CellSize(int id) {
    const QSize s = bsz::PictureSize(id);
    return {s.width() * 3 + kGap, s.height() * 2 + kLabelHeight};
}

// Lays the cells out in rows; with a painter it also draws them. Returns the sheet height.
int Lay(QPainter* p) {
    int y = kMargin;
    for (const auto& section : Sections()) {
        int x = kMargin;
        int rowHeight = 0;
        for (int id : section) {
            const QSize cell = CellSize(id);
            if (x + cell.width() > kSheetWidth - kMargin && x > kMargin) {
                x = kMargin;
                y += rowHeight + kGap * 2;
                rowHeight = 0;
            }
            if (p) {
                const QSize s = bsz::PictureSize(id);
                p->drawPixmap(x, y, bsz::Picture(id, 1.0));
                // The 2x rendering shown pixel for pixel, at twice the size.
                QPixmap twice = bsz::Picture(id, 2.0);
                twice.setDevicePixelRatio(1.0);
                p->drawPixmap(x + s.width() + kGap, y, twice);
                p->drawText(QRect(x, y + s.height() * 2, cell.width(), kLabelHeight),
                            Qt::AlignLeft | Qt::AlignVCenter, QString::number(id));
            }
            x += cell.width() + kGap * 2;
            rowHeight = std::max(rowHeight, cell.height());
        }
        y += rowHeight + kGap * 4;
    }
    return y + kMargin;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brimstone-artsheet OUT.png\n");
        return 2;
    }
    QImage sheet(kSheetWidth, Lay(nullptr), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0, 128, 0));
    {
        QPainter p(&sheet);
        QFont font = p.font();
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::white);
        Lay(&p);
    }
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "brimstone-artsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

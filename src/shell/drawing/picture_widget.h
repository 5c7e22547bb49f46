// A picture of the help and about windows: one picture of the game's library, drawn
// as vector art at its own size so that it is sharp at any pixel ratio. Like the table's
// card boxes it shows the picture from its top-left corner, or tilted about its centre.
#pragma once

#include <QWidget>

namespace bsz {

class PictureWidget : public QWidget {
    Q_OBJECT

public:
    // tiltDegrees turns the picture clockwise about the box's centre.
    PictureWidget(int pictureId, QWidget* parent, qreal tiltDegrees = 0);

    int PictureId() const { return pictureId_; }
    qreal Tilt() const { return tilt_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pictureId_;
    qreal tilt_;
};

}  // namespace bsz

/*
 * Turns the game's message and input requests into modal Qt dialogs, and what the player did into
 * the game's own answer values. Each dialog lives on the stack, runs in exec() and is read before
 * it goes out of scope, so no window outlives its call. Message and prompt share one line-break
 * conversion and are forced to plain text.
 */
#include "shell/dialogs/message_boxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <limits>

namespace bsz {
namespace {

// The game breaks lines with a carriage return, which Qt shows as a space under most
// styles; every form of it becomes a newline.
QString ScreenText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // The pair goes first: were single returns replaced before it, "a\r\nb" would become "a\n\nb"
    // and show an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QMessageBox::Icon QtIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::Exclamation:
            return QMessageBox::Warning;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

BoxAnswer ShowGameMessage(QWidget* parent, const MessageBoxRequest& box) {
    QMessageBox message(parent);
    message.setWindowTitle(QString::fromStdString(box.Title));
    message.setTextFormat(Qt::PlainText);
    message.setText(ScreenText(box.Text));
    message.setIcon(QtIcon(box.Icon));
    // A box with only OK has one answer, so it gives Ok however it is closed.
    if (box.Buttons == BoxButtons::Ok) {
        message.setStandardButtons(QMessageBox::Ok);
        message.setDefaultButton(QMessageBox::Ok);
        message.exec();
        return BoxAnswer::Ok;
    }
    message.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // 1 makes No the default; any other value makes it Yes.
    message.setDefaultButton(box.DefaultButton == 1 ? QMessageBox::No : QMessageBox::Yes);
    message.setEscapeButton(QMessageBox::No);
    message.exec();
    // Only a click on Yes counts as Yes; Escape, or a loop that ends with no button clicked, gives
    // No.
    return message.clickedButton() == message.button(QMessageBox::Yes) ? BoxAnswer::Yes
                                                                       : BoxAnswer::No;
}

std::string AskText(QWidget* parent, const std::string& prompt, const std::string& title,
                    const std::string& defaultText) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(title));

    auto* label = new QLabel(ScreenText(prompt), &dialog);
    // Left to itself, a label guesses the format and would render a prompt that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* field = new QLineEdit(QString::fromStdString(defaultText), &dialog);
    // Whatever is typed comes back whole; the field's default limit would cut it.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->selectAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Vertical, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(label, 0, 0);
    grid->addWidget(buttons, 0, 1);
    grid->addWidget(field, 1, 0, 1, 2);
    // Spare width goes to the prompt's column, so the buttons keep their size.
    grid->setColumnStretch(0, 1);
    dialog.setMinimumWidth(360);

    if (dialog.exec() != QDialog::Accepted) {
        // An empty field confirmed with OK gives the same "", so the caller cannot tell it from
        // Cancel.
        return {};
    }
    return field->text().toStdString();
}

}  // namespace bsz

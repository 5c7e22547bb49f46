#include "shell/accessibility/table_accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "geometry/hand_window.h"
#include "geometry/layout.h"
#include "shell/accessibility/readable_table.h"
#include "shell/words/table_words.h"
#include "table/hand_focus.h"

namespace bsz {
namespace {

enum class PartKind {
    Log,
    LogLine,
    Hint,
    ScoreSheet,
    SheetLine,
    Hand,
    Card,
    PlayPile,
    ColorLabel,
    DrawPile,
    Direction,
    Seat
};

// A part of the table: its kind and, for cards, seats and lines, which one (a card by its
// hand position, so that "3 of 11" stays the third place however the hand changes).
struct PartKey {
    PartKind Kind = PartKind::Hand;
    int Index = 0;
    auto operator<=>(const PartKey&) const = default;
};

class TableAccessible;

// How often a press held back by a wait looks whether the wait is over.
constexpr int kHeldPressRetryMilliseconds = 10;
// How many of the log's newest lines stay readable: enough for a reader that falls a
// whole burst of turns behind.
constexpr size_t kHeardLogLines = 100;

// One part of the table for assistive technology. It holds no copy of the game: every
// answer is read from the table widget when it is asked.
class TablePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TablePart(TableAccessible& table, PartKey key) : table_(table), key_(key) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
    QString localizedActionDescription(const QString& actionName) const override;

private:
    std::vector<PartKey> Children() const;

    TableAccessible& table_;
    PartKey key_;
};

// The table widget's own interface: the parts it shows, then its real child widgets (the
// scroll bars and Sort Cards) as Qt lists them.
class TableAccessible : public QAccessibleWidget {
public:
    TableAccessible(QWidget* widget, ReadableTable& table)
        : QAccessibleWidget(widget, QAccessible::Pane), table_(table) {
        Made()[&table_] = this;
        // The line standing when assistive technology first asks is there to read, untold.
        if (!table_.NewestLogLine().isEmpty()) {
            logLines_.push_back({nextLogLine_++, table_.NewestLogLine()});
        }
    }
    ~TableAccessible() override {
        Made().erase(&table_);
        for (const auto& [key, id] : parts_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    TableAccessible(const TableAccessible&) = delete;
    TableAccessible& operator=(const TableAccessible&) = delete;

    // The table, while its widget lives.
    ReadableTable* Table() const { return widget() != nullptr ? &table_ : nullptr; }
    QWidget* Widget() const { return widget(); }
    bool TableHasFocus() const { return widget() != nullptr && widget()->hasFocus(); }

    // The interfaces made so far, by their tables: only a table that assistive technology
    // has asked about has anything to tell. Never destroyed, as Qt's cache of interfaces
    // may outlive any static of ours.
    static std::map<const ReadableTable*, TableAccessible*>& Made() {
        static auto* made = new std::map<const ReadableTable*, TableAccessible*>();
        return *made;
    }

    // The parts the table shows now, in reading order.
    std::vector<PartKey> Parts() const;
    // The parts a part holds now: the hand's cards, the sheet's lines.
    std::vector<PartKey> PartsOf(PartKey key) const;
    bool Shows(PartKey key) const;
    // The interface of a part, made once and kept until the table goes.
    QAccessibleInterface* Part(PartKey key);

    int childCount() const override {
        return static_cast<int>(Parts().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Sends the changes since the last call.
    void TellChanges();
    // Tells the log's newest line, every time: two turns may well read the same. Each
    // line is a part of its own whose words never change, so that a reader who comes to
    // it late still reads that line, not a newer one.
    void TellLog();
    // Tells the hint standing on the table, at every asking.
    void TellHint();
    // The words of a line of the log, by its number.
    QString LogLine(int number) const;
    // Tells which part has the focus: always, or only when it is another than last told.
    void TellFocus(bool always);

private:
    struct Heard {
        QString Name;
        QString Description;
        int Children = 0;
    };

    // Tells that a part has come, and notes what it reads now unless it is a line of the
    // log, whose words never change.
    void TellCame(PartKey key);

    ReadableTable& table_;
    std::map<PartKey, QAccessible::Id> parts_;
    std::map<PartKey, Heard> heard_;
    // The log's newest lines, by their numbers, oldest first.
    std::deque<std::pair<int, QString>> logLines_;
    int nextLogLine_ = 0;
    QAccessibleInterface* focusTold_ = nullptr;
};

std::vector<PartKey> TableAccessible::Parts() const {
    const ReadableTable& table = *Table();
    const ControlsModel& controls = table.Controls();
    const TableState& state = table.State();
    std::vector<PartKey> parts;
    // The sheet lies over the table and is what the player reads first while it is up.
    if (controls.Scores.Visible) {
        parts.push_back({PartKind::ScoreSheet, 0});
    }
    if (controls.Display(0).Visible) {
        parts.push_back({PartKind::Hand, 0});
    }
    if (controls.PlayPile.Visible) {
        parts.push_back({PartKind::PlayPile, 0});
    }
    if (controls.ColorStatus.Visible) {
        parts.push_back({PartKind::ColorLabel, 0});
    }
    if (controls.DrawPile.Visible) {
        parts.push_back({PartKind::DrawPile, 0});
    }
    if (controls.CWVisible || controls.CCWVisible) {
        parts.push_back({PartKind::Direction, 0});
    }
    for (int seat = 0; seat <= state.NumOppos && seat <= kMaxSeat; ++seat) {
        if (controls.PlayerName[state.Players[seat].Slot].Visible) {
            parts.push_back({PartKind::Seat, seat});
        }
    }
    if (controls.Hint.Place != HintPlace::None) {
        parts.push_back({PartKind::Hint, 0});
    }
    if (!logLines_.empty()) {
        parts.push_back({PartKind::Log, 0});
    }
    return parts;
}

std::vector<PartKey> TableAccessible::PartsOf(PartKey key) const {
    std::vector<PartKey> parts;
    if (key.Kind == PartKind::Hand) {
        // The cards in their places: one still flying into the hand is not there yet.
        const int placed = static_cast<int>(Table()->State().Hands.InOrder(0).size());
        for (int pos = 1; pos <= placed; ++pos) {
            parts.push_back({PartKind::Card, pos});
        }
    } else if (key.Kind == PartKind::Log) {
        for (const auto& [number, line] : logLines_) {
            parts.push_back({PartKind::LogLine, number});
        }
    } else if (key.Kind == PartKind::ScoreSheet) {
        // The blank lines at the top of the pad are paper, not something to read.
        const auto& lines = Table()->Controls().Scores.Lines;
        for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
            if (!SheetLineWords(lines[static_cast<size_t>(line)]).isEmpty()) {
                parts.push_back({PartKind::SheetLine, line});
            }
        }
    }
    return parts;
}

bool TableAccessible::Shows(PartKey key) const {
    const auto within = [this](PartKey whole, PartKey part) {
        const std::vector<PartKey> parts = PartsOf(whole);
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    const std::vector<PartKey> parts = Parts();
    const auto shown = [&parts](PartKey part) {
        return std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    switch (key.Kind) {
        case PartKind::Card:
            return shown({PartKind::Hand, 0}) && within({PartKind::Hand, 0}, key);
        case PartKind::SheetLine:
            return shown({PartKind::ScoreSheet, 0}) && within({PartKind::ScoreSheet, 0}, key);
        case PartKind::LogLine:
            return shown({PartKind::Log, 0}) && within({PartKind::Log, 0}, key);
        default:
            return shown(key);
    }
}

QAccessibleInterface* TableAccessible::Part(PartKey key) {
    const auto found = parts_.find(key);
    if (found != parts_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* part = new TablePart(*this, key);
    parts_[key] = QAccessible::registerAccessibleInterface(part);
    return part;
}

QAccessibleInterface* TableAccessible::child(int index) const {
    const std::vector<PartKey> parts = Parts();
    if (index < 0) {
        return nullptr;
    }
    if (index < static_cast<int>(parts.size())) {
        // Made on first asking: the cache belongs to the interface, not to what it shows.
        return const_cast<TableAccessible*>(this)->Part(parts[static_cast<size_t>(index)]);
    }
    return QAccessibleWidget::child(index - static_cast<int>(parts.size()));
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<PartKey> parts = Parts();
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto found = parts_.find(parts[i]);
        if (found != parts_.end() && QAccessible::accessibleInterface(found->second) == child) {
            return static_cast<int>(i);
        }
    }
    const int widget = QAccessibleWidget::indexOfChild(child);
    return widget < 0 ? -1 : widget + static_cast<int>(parts.size());
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* part = child(i);
        if (part != nullptr && part->rect().contains(x, y)) {
            QAccessibleInterface* inner = part->childAt(x, y);
            return inner != nullptr ? inner : part;
        }
    }
    return nullptr;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    const ReadableTable* table = Table();
    if (!TableHasFocus()) {
        return QAccessibleWidget::focusChild();
    }
    auto* self = const_cast<TableAccessible*>(this);
    // While the sheet is up, Enter closes it: the sheet holds the focus.
    if (Shows({PartKind::ScoreSheet, 0})) {
        return self->Part({PartKind::ScoreSheet, 0});
    }
    const int focused = FocusedCard(table->State(), table->Controls());
    if (focused > 0 && Shows({PartKind::Card, focused})) {
        return self->Part({PartKind::Card, focused});
    }
    return nullptr;
}

void TableAccessible::TellChanges() {
    std::vector<PartKey> now = Parts();
    for (const PartKey& key : Parts()) {
        // A line of the log keeps its words: it is told once, as it comes (TellLog).
        if (key.Kind == PartKind::Log) {
            continue;
        }
        for (const PartKey& inner : PartsOf(key)) {
            now.push_back(inner);
        }
    }
    std::map<PartKey, Heard> heard;
    bool reordered = heard_.size() != now.size();
    for (const PartKey& key : now) {
        QAccessibleInterface* part = Part(key);
        const Heard fresh{part->text(QAccessible::Name), part->text(QAccessible::Description),
                          part->childCount()};
        const auto before = heard_.find(key);
        if (before == heard_.end()) {
            reordered = true;
        } else {
            if (before->second.Name != fresh.Name) {
                QAccessibleEvent changed(part, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
            if (before->second.Description != fresh.Description) {
                QAccessibleEvent changed(part, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&changed);
            }
            if (before->second.Children != fresh.Children) {
                QAccessibleEvent changed(part, QAccessible::ObjectReorder);
                QAccessible::updateAccessibility(&changed);
            }
        }
        heard[key] = fresh;
    }
    heard_ = std::move(heard);
    if (reordered) {
        QAccessibleEvent changed(widget(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
    // The sheet coming up or going takes the focus with it.
    TellFocus(false);
}

void TableAccessible::TellCame(PartKey key) {
    QAccessibleInterface* part = Part(key);
    if (key.Kind != PartKind::LogLine) {
        heard_[key] = {part->text(QAccessible::Name), part->text(QAccessible::Description),
                       part->childCount()};
    }
    QAccessibleEvent created(part, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

void TableAccessible::TellLog() {
    const PartKey log{PartKind::Log, 0};
    const bool logIsNew = logLines_.empty();
    if (logLines_.size() == kHeardLogLines) {
        const PartKey oldest{PartKind::LogLine, logLines_.front().first};
        QAccessibleEvent gone(Part(oldest), QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        logLines_.pop_front();
        QAccessible::deleteAccessibleInterface(parts_[oldest]);
        parts_.erase(oldest);
    }
    const PartKey line{PartKind::LogLine, nextLogLine_++};
    logLines_.push_back({line.Index, table_.NewestLogLine()});
    if (logIsNew) {
        TellCame(log);
    }
    QAccessibleInterface* part = Part(log);
    heard_[log].Children = part->childCount();
    TellCame(line);
    // A notice that comes into view is what a screen reader speaks of its own accord.
    QAccessibleEvent shown(Part(line), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void TableAccessible::TellHint() {
    const PartKey hint{PartKind::Hint, 0};
    if (!Shows(hint)) {
        return;
    }
    if (!heard_.contains(hint)) {
        TellCame(hint);
    }
    QAccessibleEvent shown(Part(hint), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString TableAccessible::LogLine(int number) const {
    // The lines kept are numbered one after another.
    if (logLines_.empty() || number < logLines_.front().first || number > logLines_.back().first) {
        return {};
    }
    return logLines_[static_cast<size_t>(number - logLines_.front().first)].second;
}

void TableAccessible::TellFocus(bool always) {
    if (!TableHasFocus()) {
        focusTold_ = nullptr;
        return;
    }
    QAccessibleInterface* focused = focusChild();
    if (focused == nullptr || (focused == focusTold_ && !always)) {
        return;
    }
    focusTold_ = focused;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Where the hint's frame stands: round a card, the human's scroll bar or the draw pile.
QRect HintRect(const ReadableTable& table, const HintMark& hint) {
    switch (hint.Place) {
        case HintPlace::Card:
            return table.ControlRect(layout::CardBoxRect(0, hint.Display));
        case HintPlace::CardScroller:
            return table.ControlRect(layout::CardScrollerRect(0));
        case HintPlace::DrawPile:
            return table.ControlRect(layout::kDrawPile);
        case HintPlace::None:
            break;
    }
    return {};
}

// A press goes where the mouse would: a modal window takes it away from the table, and a
// wait or a flight holds it until it is over, as it holds the player's clicks.
void Press(const QPointer<QWidget>& widget, PartKey key) {
    auto* table = dynamic_cast<ReadableTable*>(widget.data());
    if (table == nullptr) {
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        QApplication::beep();
        return;
    }
    if (table->InputHeld()) {
        QTimer::singleShot(kHeldPressRetryMilliseconds, widget,
                           [widget, key] { Press(widget, key); });
        return;
    }
    if (key.Kind == PartKind::Card) {
        table->PlayCard(key.Index);
    } else if (key.Kind == PartKind::DrawPile) {
        table->PressDrawPile();
    } else {
        table->PressScoreSheet();
    }
}

bool TablePart::isValid() const { return table_.Table() != nullptr && table_.Shows(key_); }

QWindow* TablePart::window() const { return table_.window(); }

QAccessibleInterface* TablePart::parent() const {
    switch (key_.Kind) {
        case PartKind::Card:
            return table_.Part({PartKind::Hand, 0});
        case PartKind::LogLine:
            return table_.Part({PartKind::Log, 0});
        case PartKind::SheetLine:
            return table_.Part({PartKind::ScoreSheet, 0});
        default:
            return &table_;
    }
}

std::vector<PartKey> TablePart::Children() const { return table_.PartsOf(key_); }

QAccessibleInterface* TablePart::child(int index) const {
    const std::vector<PartKey> parts = Children();
    return index >= 0 && index < static_cast<int>(parts.size())
               ? table_.Part(parts[static_cast<size_t>(index)])
               : nullptr;
}

int TablePart::childCount() const { return static_cast<int>(Children().size()); }

int TablePart::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<PartKey> parts = Children();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (table_.Part(parts[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* TablePart::childAt(int x, int y) const {
    for (const PartKey& key : Children()) {
        QAccessibleInterface* part = table_.Part(key);
        if (part->rect().contains(x, y)) {
            return part;
        }
    }
    return nullptr;
}

QAccessibleInterface* TablePart::focusChild() const {
    const ReadableTable* table = table_.Table();
    const int focused = FocusedCard(table->State(), table->Controls());
    if (key_.Kind == PartKind::Hand && table_.TableHasFocus() && focused > 0) {
        return table_.Part({PartKind::Card, focused});
    }
    return nullptr;
}

QString TablePart::text(QAccessible::Text t) const {
    if (!isValid()) {
        return {};
    }
    const ReadableTable& table = *table_.Table();
    const TableState& state = table.State();
    const ControlsModel& controls = table.Controls();
    if (t == QAccessible::Description) {
        switch (key_.Kind) {
            case PartKind::Card:
                return HandPlace(state, key_.Index);
            case PartKind::DrawPile:
                return DrawPileAction(state);
            case PartKind::LogLine:
                return QStringLiteral("Game log");
            default:
                return {};
        }
    }
    if (t != QAccessible::Name) {
        return {};
    }
    switch (key_.Kind) {
        case PartKind::ScoreSheet:
            return QStringLiteral("Score sheet");
        case PartKind::SheetLine:
            return SheetLineWords(controls.Scores.Lines[static_cast<size_t>(key_.Index)]);
        case PartKind::Hand:
            return QStringLiteral("Your hand");
        case PartKind::Card:
            return CardName(state, state.Hands.At(0, key_.Index));
        case PartKind::PlayPile:
            return PlayPileWords(state, controls);
        case PartKind::ColorLabel:
            return ColorLabelWords(controls);
        case PartKind::DrawPile:
            return DrawPileWords(controls);
        case PartKind::Direction:
            return DirectionWords(controls);
        case PartKind::Seat:
            return SeatWords(state, controls, key_.Index);
        case PartKind::Log:
            return QStringLiteral("Game log");
        case PartKind::LogLine:
            return table_.LogLine(key_.Index);
        case PartKind::Hint:
            return HintWords(state, controls);
    }
    return {};
}

QRect TablePart::rect() const {
    if (!isValid()) {
        return {};
    }
    const ReadableTable& table = *table_.Table();
    const TableState& state = table.State();
    QRect r;
    switch (key_.Kind) {
        case PartKind::ScoreSheet:
        case PartKind::SheetLine:
            r = table.ControlRect(layout::kScores);
            break;
        case PartKind::Hand:
            r = table.ControlRect(layout::CardBoxRect(0, 0))
                    .united(table.ControlRect(layout::CardBoxRect(0, kPlacesShown - 1)));
            break;
        case PartKind::Card: {
            // Only the six cards in the hand's window are on the screen.
            const int k = ShownPlace(state, key_.Index);
            if (k < 0) {
                return {};
            }
            r = table.ControlRect(layout::CardBoxRect(0, k));
            break;
        }
        case PartKind::PlayPile:
            r = table.ControlRect(layout::kPlayPile);
            break;
        case PartKind::ColorLabel:
            r = table.ControlRect(layout::kColorStatus);
            break;
        case PartKind::DrawPile:
            r = table.ControlRect(layout::kDrawPile);
            break;
        case PartKind::Direction:
            r = table.ControlRect(layout::kDirectionArrow);
            break;
        case PartKind::Log:
        case PartKind::LogLine:
            // The log stands beside the table, not on it.
            return {};
        case PartKind::Hint:
            r = HintRect(table, table.Controls().Hint);
            break;
        case PartKind::Seat: {
            const int slot = state.Players[key_.Index].Slot;
            r = table.ControlRect(layout::PlayerNameRect(slot))
                    .united(table.ControlRect(layout::CardBoxRect(slot, kPlacesShown - 1)))
                    .united(table.ControlRect(layout::HowManyRect(slot)));
            break;
        }
    }
    return {table_.Widget()->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::Role TablePart::role() const {
    switch (key_.Kind) {
        case PartKind::ScoreSheet:
        case PartKind::Hand:
        case PartKind::Log:
            return QAccessible::List;
        case PartKind::SheetLine:
        case PartKind::Card:
            return QAccessible::ListItem;
        case PartKind::DrawPile:
            return QAccessible::Button;
        case PartKind::LogLine:
        case PartKind::Hint:
            return QAccessible::Notification;
        default:
            return QAccessible::StaticText;
    }
}

QAccessible::State TablePart::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const ReadableTable& table = *table_.Table();
    if (key_.Kind == PartKind::Card) {
        s.focusable = true;
        s.focused = table_.TableHasFocus() && !table.Controls().Scores.Visible &&
                    FocusedCard(table.State(), table.Controls()) == key_.Index;
        s.offscreen = rect().isEmpty();
        s.invisible = s.offscreen;
    }
    if (key_.Kind == PartKind::ScoreSheet) {
        s.focusable = true;
        s.focused = table_.TableHasFocus();
    }
    return s;
}

void* TablePart::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && !actionNames().isEmpty()) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList TablePart::actionNames() const {
    switch (key_.Kind) {
        case PartKind::Card:
        case PartKind::DrawPile:
        case PartKind::ScoreSheet:
            return {pressAction()};
        default:
            return {};
    }
}

void TablePart::doAction(const QString& actionName) {
    if (actionName != pressAction() || !isValid()) {
        return;
    }
    // The move runs the computers' turns, balloons and dialogs: it must not run inside the
    // assistive technology's call, which waits for an answer.
    QMetaObject::invokeMethod(
        table_.Widget(),
        [widget = QPointer<QWidget>(table_.Widget()), key = key_] { Press(widget, key); },
        Qt::QueuedConnection);
}

QStringList TablePart::keyBindingsForAction(const QString& actionName) const {
    if (actionName != pressAction()) {
        return {};
    }
    switch (key_.Kind) {
        case PartKind::Card:
        case PartKind::ScoreSheet:
            return {QStringLiteral("Return")};
        case PartKind::DrawPile:
            return {QStringLiteral("D")};
        default:
            return {};
    }
}

QString TablePart::localizedActionDescription(const QString& actionName) const {
    if (actionName != pressAction() || !isValid()) {
        return {};
    }
    switch (key_.Kind) {
        case PartKind::Card:
            return QStringLiteral("Play the card");
        case PartKind::DrawPile:
            return DrawPileAction(table_.Table()->State());
        case PartKind::ScoreSheet:
            return QStringLiteral("Close the score sheet");
        default:
            return {};
    }
}

QAccessibleInterface* TableInterface(const QString& /*key*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (auto* table = dynamic_cast<ReadableTable*>(object); widget != nullptr && table != nullptr) {
        return new TableAccessible(widget, *table);
    }
    return nullptr;
}

TableAccessible* ExistingInterface(const ReadableTable& table) {
    const auto found = TableAccessible::Made().find(&table);
    return found != TableAccessible::Made().end() ? found->second : nullptr;
}

}  // namespace

void InstallTableAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(TableInterface);
        return true;
    }();
    (void)installed;
}

void TellFocusedCard(ReadableTable& table) {
    if (TableAccessible* iface = ExistingInterface(table)) {
        iface->TellFocus(true);
    }
}

void TellLogChanged(ReadableTable& table) {
    if (TableAccessible* iface = ExistingInterface(table)) {
        iface->TellLog();
    }
}

void TellHint(ReadableTable& table) {
    if (TableAccessible* iface = ExistingInterface(table)) {
        iface->TellHint();
    }
}

void TellTableChanged(ReadableTable& table) {
    if (TableAccessible* iface = ExistingInterface(table)) {
        iface->TellChanges();
    }
}

}  // namespace bsz

#include "window/tapepanel.h"

#include "window/tapemodel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Draws an entry as a paper tape prints it: the results right-aligned in one
// column, their currency after them, the calculation right-aligned before
// the "=", cut at the left if it is too long; a line above the first entry
// of a group, the date and time above it where a group or a day starts, and
// the user's note below the entry. The form font's figures all have one
// width, so the digits of the results stand in columns.
class TapeDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        item.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        const QColor ink = option.palette.color(group, QPalette::Text);
        QRect row = option.rect.adjusted(margin, 0, -margin, 0);
        const QFontMetrics &metrics = option.fontMetrics;
        if (index.data(TapeModel::StartsGroupRole).toBool()) {
            painter->setPen(ink);
            painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        }
        if (const QString heading = index.data(TapeModel::HeadingRole).toString();
            !heading.isEmpty()) {
            painter->setPen(selected ? option.palette.color(group, QPalette::HighlightedText)
                                     : ink);
            painter->setFont(headingfont(option.font));
            const QRect line(row.left(), row.top() + margin, row.width(), metrics.height());
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(painter->font())
                                  .elidedText(heading, Qt::ElideRight, line.width()));
            row.setTop(line.bottom() + 1);
        }
        const QString note = index.data(TapeModel::NoteRole).toString();
        const int entryheight = metrics.height() + 2 * margin;
        QRect notearea;
        if (!note.isEmpty()) {
            notearea = QRect(row.left(), row.top() + entryheight - margin, row.width(),
                             metrics.height());
            row.setHeight(entryheight);
        }
        painter->setPen(option.palette.color(
            group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
        const auto text = [&](int right, int width, const QString &value, Qt::Alignment align) {
            painter->drawText(QRect(right - width, row.top(), width, row.height()),
                              align | Qt::AlignVCenter, value);
            return right - width - gap;
        };

        const int currencywidth = std::max(metrics.horizontalAdvance(QStringLiteral("EUR")),
                                           metrics.horizontalAdvance(QStringLiteral("DM")));
        int right = text(row.right() + 1, currencywidth,
                         index.data(TapeModel::CurrencyRole).toString(), Qt::AlignLeft);
        const QString result = index.data(TapeModel::ResultRole).toString();
        right = text(right,
                     std::max(metrics.horizontalAdvance(QString(resultdigits, QLatin1Char('0'))),
                              metrics.horizontalAdvance(result)),
                     result, Qt::AlignRight);
        const QString relation = index.data(TapeModel::RelationRole).toString();
        right = text(right, metrics.horizontalAdvance(relation), relation, Qt::AlignRight);
        const int left = row.left();
        if (right > left)
            text(right, right - left,
                 metrics.elidedText(index.data(TapeModel::CalculationRole).toString(),
                                    Qt::ElideLeft, right - left),
                 Qt::AlignRight);
        if (!notearea.isNull()) {
            // The note is the user's, not the calculator's: set off in italics
            // below the calculation it belongs to.
            QFont italic = option.font;
            italic.setItalic(true);
            painter->setFont(italic);
            painter->drawText(notearea, Qt::AlignRight | Qt::AlignVCenter,
                              QFontMetrics(italic).elidedText(note, Qt::ElideRight,
                                                              notearea.width()));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        int height = option.fontMetrics.height() + 2 * margin;
        if (!index.data(TapeModel::HeadingRole).toString().isEmpty())
            height += option.fontMetrics.height() + margin;
        if (!index.data(TapeModel::NoteRole).toString().isEmpty())
            height += option.fontMetrics.height();
        return {option.rect.width(), height};
    }

    static QFont headingfont(const QFont &font)
    {
        QFont bold = font;
        bold.setBold(true);
        return bold;
    }

private:
    static constexpr int margin = 3;
    // Room for a result of fifteen digits, so that the results line up.
    static constexpr int resultdigits = 15;
};

bool iscopy(QKeyEvent *event)
{
    return event->matches(QKeySequence::Copy);
}

bool isrecall(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Shift+F10 and the Menu key, which open the context menu at the entry.
bool opensmenu(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
           (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier);
}

bool selects(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_Space:
        return event->modifiers() & Qt::ControlModifier;
    default:
        return event->matches(QKeySequence::SelectAll);
    }
}

// Shown by the window's hint display, read by screen readers as the
// button's description, as the key pad's hints are.
void sethint(QPushButton *button, const QString &hint)
{
    button->setProperty("hint", hint);
    button->setAccessibleDescription(hint);
}

} // namespace

TapeList::TapeList(QWidget *parent) : QListView(parent)
{
    setObjectName(QStringLiteral("tapelist"));
    setItemDelegate(new TapeDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit recallrequested(index.row()); });
}

// A note makes its row taller.
void TapeList::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    scheduleDelayedItemsLayout();
}

// Ctrl+C copies the selection while the list has the keyboard, rather than
// the display.
bool TapeList::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && iscopy(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QListView::event(event);
}

void TapeList::keyPressEvent(QKeyEvent *event)
{
    if (iscopy(event)) {
        emit copyrequested();
    } else if (opensmenu(event)) {
        const QRect entry = visualRect(currentIndex());
        const QPoint place = entry.isValid() ? entry.center() : viewport()->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, place,
                               viewport()->mapToGlobal(place));
        contextMenuEvent(&menu);
    } else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit leaverequested();
    } else if (event->key() == Qt::Key_Delete) {
        // The keypad's Delete as well, which the shortcut does not match.
        emit deleterequested();
    } else if (isrecall(event) && currentIndex().isValid()) {
        emit recallrequested(currentIndex().row());
    } else if (selects(event)) {
        QListView::keyPressEvent(event);
    } else {
        // Digits, operators, Escape...: on to the calculator.
        event->ignore();
    }
}

// Tab brings the keyboard in on the newest entry; a click, a find or the
// context menu leave it where they put it.
void TapeList::focusInEvent(QFocusEvent *event)
{
    const int rows = model() ? model()->rowCount() : 0;
    const bool tabbed =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (rows > 0 && tabbed)
        selectionModel()->setCurrentIndex(model()->index(rows - 1, 0),
                                          QItemSelectionModel::ClearAndSelect);
    QListView::focusInEvent(event);
    // A screen reader hears of the list taking the keyboard after this;
    // the entry it is on is announced once that has been said, so that
    // the entry is read after the list.
    QMetaObject::invokeMethod(this, &TapeList::announcecurrent, Qt::QueuedConnection);
}

void TapeList::announcecurrent()
{
    if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive())
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&focused);
}

// The entries' commands, with their keys, at the pointer or, from the
// keyboard, at the entry the keyboard is on with the first command chosen,
// which a screen reader reads.
void TapeList::contextMenuEvent(QContextMenuEvent *event)
{
    // One menu for the list's life: a screen reader still asks about the
    // menu once it has closed.
    if (!menu_)
        menu_ = new QMenu(this);
    menu_->clear();
    menu_->addActions(actions());
    if (event->reason() == QContextMenuEvent::Keyboard)
        for (QAction *action : actions())
            if (action->isEnabled() && !action->isSeparator()) {
                QMetaObject::invokeMethod(
                    menu_, [menu = menu_, action] { menu->setActiveAction(action); },
                    Qt::QueuedConnection);
                break;
            }
    menu_->exec(event->globalPos());
}

TapePanel::TapePanel(TapeModel *model, QWidget *parent)
    : QWidget(parent), list_(new TapeList(this)), notice_(new QLabel(this)),
      copy_(new QPushButton(tr("Copy tape"), this)), clear_(new QPushButton(this)),
      undo_(new QAction(tr("Undo clear"), this)), find_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("tapepanel"));
    setAccessibleName(tr("Tape"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    list_->setModel(model);
    list_->setAccessibleName(tr("Tape"));
    // The hint display asks the widget under the pointer: the viewport.
    const QString listhint = tr("Ctrl+T shows or hides the tape. Double-click an entry, or "
                                "press Enter on it, to take its result.");
    list_->viewport()->setProperty("hint", listhint);
    list_->setAccessibleDescription(listhint);
    notice_->setObjectName(QStringLiteral("tapenotice"));
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);
    notice_->hide();
    find_->setObjectName(QStringLiteral("tapefind"));
    find_->setPlaceholderText(tr("Find an amount or a note"));
    find_->setAccessibleName(tr("Find in the tape"));
    find_->setAccessibleDescription(
        tr("Type an amount or a word of a note; Enter goes to the entry found, F3 there finds "
           "the one before, Escape closes"));
    find_->setClearButtonEnabled(true);
    find_->installEventFilter(this);
    find_->hide();

    // Like the key pad's buttons they leave the keyboard with the
    // calculator.
    copy_->setObjectName(QStringLiteral("copytape"));
    copy_->setFocusPolicy(Qt::NoFocus);
    sethint(copy_, tr("Copy the whole tape as text, a row each of calculation, result and "
                      "unit; Ctrl+C in the list copies the selected entries"));
    clear_->setObjectName(QStringLiteral("cleartape"));
    clear_->setFocusPolicy(Qt::NoFocus);
    setundoable(false);

    undo_->setShortcut(QKeySequence::Undo);
    undo_->setShortcutContext(Qt::WindowShortcut);
    undo_->setEnabled(false);
    addAction(undo_);

    makemenu();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(clear_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(notice_);
    layout->addWidget(find_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(list_, &TapeList::recallrequested, this, &TapePanel::recallrequested);
    connect(list_, &TapeList::copyrequested, this, [this] { emit copyrequested(false); });
    connect(list_, &TapeList::leaverequested, this, &TapePanel::leaverequested);
    connect(copy_, &QPushButton::clicked, this, [this] { emit copyrequested(true); });
    connect(undo_, &QAction::triggered, this, &TapePanel::undoclearrequested);
    connect(find_, &QLineEdit::textEdited, this, [this] { find(FindFrom::newest); });
    connect(find_, &QLineEdit::returnPressed, this, &TapePanel::gotomatch);
    connect(clear_, &QPushButton::clicked, this, [this] {
        if (undoable_)
            emit undoclearrequested();
        else
            emit clearrequested();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, &TapePanel::scrolltonewest);
    connect(model, &QAbstractItemModel::modelReset, this, &TapePanel::scrolltonewest);
}

// Every command of the tape's context menu, with its key. The keys act
// while the list has the keyboard, so that the calculator keeps Delete and
// the others while it has it.
void TapePanel::makemenu()
{
    const auto separator = [this] {
        auto *line = new QAction(list_);
        line->setSeparator(true);
        list_->addAction(line);
    };
    const auto add = [this](const QString &text, const QKeySequence &key, auto done) {
        auto *action = new QAction(text, list_);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        list_->addAction(action);
        connect(action, &QAction::triggered, this, done);
        return action;
    };
    add(tr("Copy"), QKeySequence::Copy, [this] { emit copyrequested(false); });
    add(tr("Copy all"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        [this] { emit copyrequested(true); });
    add(tr("Clear tape"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace),
        [this] { emit clearrequested(); });
    list_->addAction(undo_);
    separator();
    add(tr("Note\u2026"), Qt::Key_F2, [this] {
        if (list_->currentIndex().isValid())
            emit noterequested(list_->currentIndex().row());
    });
    const auto remove = [this] {
        if (!selectedrows().isEmpty())
            emit deleterequested(selectedrows());
    };
    add(tr("Delete entry"), QKeySequence::Delete, remove);
    connect(list_, &TapeList::deleterequested, this, remove);
    add(tr("Find\u2026"), QKeySequence::Find, [this] { startfind(); });
    add(tr("Find next"), QKeySequence::FindNext, [this] { find(FindFrom::current); });
    separator();
    add(tr("Save tape as\u2026"), QKeySequence::Save, [this] { emit saverequested(); });
    add(tr("Print tape\u2026"), QKeySequence::Print, [this] { emit printrequested(); });
    keep_ = add(tr("Keep the tape when Kalvex ends"), {},
                [this] { emit keepchanged(keep_->isChecked()); });
    keep_->setCheckable(true);
}

void TapePanel::setkeep(bool keep)
{
    keep_->setChecked(keep);
}

void TapePanel::startfind()
{
    find_->show();
    find_->setFocus();
    find_->selectAll();
}

// From the newest entry back, or from the one before the current match:
// the first whose calculation, result or note holds the text.
void TapePanel::find(FindFrom from)
{
    const QString wanted = find_->text().trimmed();
    QAbstractItemModel *model = list_->model();
    if (wanted.isEmpty() || model->rowCount() == 0)
        return;
    const int start = from == FindFrom::current && list_->currentIndex().isValid()
                          ? list_->currentIndex().row() - 1
                          : model->rowCount() - 1;
    for (int row = start; row >= 0; --row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Qt::DisplayRole).toString().contains(wanted, Qt::CaseInsensitive) ||
            index.data(TapeModel::NoteRole).toString().contains(wanted, Qt::CaseInsensitive)) {
            list_->setCurrentIndex(index);
            list_->scrollTo(index);
                        return;
        }
    }
    QApplication::beep();
}

// The keyboard goes to the match, which a screen reader then reads.
void TapePanel::gotomatch()
{
    if (list_->currentIndex().isValid())
        list_->setFocus();
}

QList<int> TapePanel::selectedrows() const
{
    QList<int> rows;
    for (const QModelIndex &index : list_->selectionModel()->selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TapePanel::setundoable(bool undoable)
{
    undoable_ = undoable;
    undo_->setEnabled(undoable);
    clear_->setText(undoable ? tr("Undo clear") : tr("Clear tape"));
    sethint(clear_, undoable ? tr("Bring the cleared tape back (Ctrl+Z), until the next "
                                  "entry")
                             : tr("Clear the tape; Undo clear brings it back until the next "
                                  "entry"));
}

// Escape in the find field closes it, back to the list.
bool TapePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == find_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        find_->hide();
        list_->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TapePanel::setnotice(const QString &text)
{
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

QString TapePanel::notice() const
{
    return notice_->text();
}

void TapePanel::scrolltonewest()
{
    list_->scrollToBottom();
}

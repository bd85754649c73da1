#include "window/tapepanel.h"

#include "window/tapemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Draws an entry as a paper tape prints it: the results right-aligned in one
// column, their currency after them, the calculation right-aligned before
// the "=", cut at the left if it is too long; a line above the first entry
// of a group. The form font's figures all have one width, so the digits of
// the results stand in columns.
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
        if (index.data(TapeModel::StartsGroupRole).toBool()) {
            painter->setPen(option.palette.color(group, QPalette::Text));
            painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        }
        painter->setPen(option.palette.color(
            group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        const QFontMetrics &metrics = option.fontMetrics;
        const QRect row = option.rect.adjusted(margin, 0, -margin, 0);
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
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), option.fontMetrics.height() + 2 * margin};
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
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit recallrequested(index.row()); });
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
    } else if (isrecall(event) && currentIndex().isValid()) {
        emit recallrequested(currentIndex().row());
    } else if (selects(event)) {
        QListView::keyPressEvent(event);
    } else {
        // Digits, operators, Delete, Escape...: on to the calculator.
        event->ignore();
    }
}

TapePanel::TapePanel(TapeModel *model, QWidget *parent)
    : QWidget(parent), list_(new TapeList(this)), notice_(new QLabel(this)),
      copy_(new QPushButton(tr("Copy tape"), this)), clear_(new QPushButton(this)),
      undo_(new QAction(tr("Undo clear tape"), this))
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

    auto *copyselected = new QAction(tr("Copy"), list_);
    copyselected->setShortcut(QKeySequence::Copy);
    copyselected->setShortcutContext(Qt::WidgetShortcut);
    auto *copywhole = new QAction(tr("Copy whole tape"), list_);
    auto *clear = new QAction(tr("Clear tape"), list_);
    list_->addActions({copyselected, copywhole, clear, undo_});
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(clear_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(notice_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(list_, &TapeList::recallrequested, this, &TapePanel::recallrequested);
    connect(list_, &TapeList::copyrequested, this, [this] { emit copyrequested(false); });
    connect(copyselected, &QAction::triggered, this, [this] { emit copyrequested(false); });
    connect(copywhole, &QAction::triggered, this, [this] { emit copyrequested(true); });
    connect(copy_, &QPushButton::clicked, this, [this] { emit copyrequested(true); });
    connect(clear, &QAction::triggered, this, &TapePanel::clearrequested);
    connect(undo_, &QAction::triggered, this, &TapePanel::undoclearrequested);
    connect(clear_, &QPushButton::clicked, this, [this] {
        if (undoable_)
            emit undoclearrequested();
        else
            emit clearrequested();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, &TapePanel::scrolltonewest);
    connect(model, &QAbstractItemModel::modelReset, this, &TapePanel::scrolltonewest);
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

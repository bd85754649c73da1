/*
 * Presents the calculator's tape to the panel's list view, one row per entry, as text in the
 * user's notation, as single fields for drawing and as a sentence for screen readers. The entries
 * stay in the calculator; the model keeps only rows_, the count the view has been told of. The
 * tape changes first, and then entryadded, reload or notechanged must be called to bring the view
 * up to date.
 */
#include "window/tapemodel.h"

#include "calculator/tapewriting.h"
#include "window/tapewords.h"

#include <QStringList>

namespace {

QString fromutf8(std::string_view text)
{
    // A string_view need not end in a zero byte, so its length is passed.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TapeModel::TapeModel(const ukalvex::Calculator &calculator, QObject *parent)
    : QAbstractListModel(parent), calculator_(calculator), tape_(calculator.tape()),
      rows_(int(tape_.entries().size()))
{
}

int TapeModel::rowCount(const QModelIndex &parent) const
{
    // The count last announced, not the tape's own size, which may already have changed. A list's
    // entries have no children.
    return parent.isValid() ? 0 : rows_;
}

QVariant TapeModel::data(const QModelIndex &index, int role) const
{
    // Tests the tape itself, which may already be shorter than rows_ before reload is called.
    if (!index.isValid() || index.row() >= int(tape_.entries().size()))
        return {};
    const ukalvex::TapeEntry &entry = tape_.entries()[std::size_t(index.row())];
    const char separator = calculator_.decimalsep();
    switch (role) {
    case Qt::DisplayRole: {
        QStringList fields{fromutf8(ukalvex::innotation(entry.calculation(), separator)),
                           fromutf8(entry.relation()),
                           fromutf8(ukalvex::innotation(entry.result(), separator))};
        // Without this test an entry with no unit would end in a blank.
        if (!entry.unit().empty())
            fields << fromutf8(entry.unit());
        return fields.join(QLatin1Char(' '));
    }
    case Qt::AccessibleTextRole: {
        // The heading first, as it is seen, the note after the entry.
        QStringList said;
        if (ukalvex::headed(tape_.entries(), std::size_t(index.row())))
            said << TapeWords::heading(entry.time);
        said << sentence(entry, separator);
        if (!entry.note().empty())
            said << fromutf8(entry.note());
        return said.join(QStringLiteral(". "));
    }
    case CalculationRole:
        return fromutf8(ukalvex::innotation(entry.calculation(), separator));
    case RelationRole:
        return fromutf8(entry.relation());
    case ResultRole:
        return fromutf8(ukalvex::innotation(entry.result(), separator));
    case CurrencyRole:
        return fromutf8(entry.unit());
    case StartsGroupRole:
        // The first row has no group above it to be set off from.
        return entry.startsgroup && index.row() > 0;
    case HeadingRole:
        return ukalvex::headed(tape_.entries(), std::size_t(index.row()))
                   ? TapeWords::heading(entry.time)
                   : QString();
    case NoteRole:
        return fromutf8(entry.note());
    default:
        return {};
    }
}

void TapeModel::entryadded()
{
    const int now = int(tape_.entries().size());
    // If the tape is full at 5 entries, it still has 5 after the addition: row 0 is removed, rows_
    // falls to 4, and the new row goes in at 4. The view thus sees two plain steps.
    if (now <= rows_) {
        // Full: the oldest went to make room.
        beginRemoveRows({}, 0, 0);
        --rows_;
        endRemoveRows();
    }
    beginInsertRows({}, rows_, rows_);
    ++rows_;
    endInsertRows();
}

// For changes other than one added entry. A reset also drops the view's selection and current row.
void TapeModel::reload()
{
    beginResetModel();
    rows_ = int(tape_.entries().size());
    endResetModel();
}

void TapeModel::notechanged(int row)
{
    // No roles are named, which tells views that any of them may have changed.
    emit dataChanged(index(row), index(row));
}

QString TapeModel::sentence(const ukalvex::TapeEntry &entry, char separator)
{
    using namespace ukalvex;
    // Only a field that is a sign as a whole becomes a word; a number passes through with its
    // decimal separator adapted.
    const auto word = [separator](std::string_view field) -> QString {
        if (field == tapesign::plus) return tr("plus");
        if (field == tapesign::minus) return tr("minus");
        if (field == tapesign::times) return tr("times");
        if (field == tapesign::dividedby) return tr("divided by");
        if (field == tapesign::percent) return tr("percent");
        if (field == tapesign::squareroot) return tr("square root of");
        if (field == tapesign::memoryadd) return tr("memory plus");
        if (field == tapesign::equals) return tr("equals");
        if (field == tapesign::roundsto) return tr("rounded is");
        if (field == tapesign::error) return tr("error");
        return fromutf8(innotation(field, separator));
    };
    QStringList words;
    for (const std::string_view term : entry.terms())
        words << word(term);
    // These go through the same lookup, since the relation may be a rounding and the result an
    // error.
    words << word(entry.relation()) << word(entry.result());
    if (!entry.unit().empty())
        words << word(entry.unit());
    return words.join(QLatin1Char(' '));
}

#pragma once

#include "calculator/calculator.h"

#include <QAbstractListModel>

// The calculator's tape as the list of the tape panel shows it: a row for
// each entry, read from the tape itself, amounts in the calculator's
// decimal separator. The roles give the parts of an entry that the panel
// draws in columns, and a sentence for screen readers.
class TapeModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        CalculationRole = Qt::UserRole, // the terms with a blank between
        RelationRole,
        ResultRole,
        CurrencyRole,
        StartsGroupRole, // bool: a line goes above the row
        HeadingRole,     // the date and time above the row, or empty
        NoteRole,
    };

    explicit TapeModel(const ukalvex::Calculator &calculator, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // After an entry went on the tape, which may have dropped its oldest.
    void entryadded();
    // After the tape was cleared, brought back or given older entries.
    void reload();
    // After the entry's note changed.
    void notechanged(int row);

    // «100 DM equals 51,13 EUR»: the entry as a sentence in the user's
    // language.
    static QString sentence(const ukalvex::TapeEntry &entry, char separator);

private:
    const ukalvex::Calculator &calculator_;
    const ukalvex::Tape &tape_;
    // The rows the views have been told of.
    int rows_ = 0;
};

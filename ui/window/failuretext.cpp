/*
 * Turns a numtext failure into the message for the user by testing its dynamic type, one kind
 * after another; the first match returns.
 */
#include "window/failuretext.h"

#include "numtext/numtext.h"

#include <QCoreApplication>

namespace {

template <typename Failure> bool is(const numtext::Exception &failure)
{
    return dynamic_cast<const Failure *>(&failure) != nullptr;
}

} // namespace

QString failuretext(const numtext::Exception &failure)
{
    // Cast here rather than tested with is, because the message quotes the text that failed to
    // convert.
    if (const auto *convert = dynamic_cast<const numtext::EConvertError *>(&failure))
        return QCoreApplication::translate("Failure", "'%1' ist kein gültiger Fließkommawert")
            .arg(QString::fromStdString(convert->text()));
    if (is<numtext::EInvalidOp>(failure))
        return QCoreApplication::translate("Failure", "Fehler bei Fließkommaoperation");
    if (is<numtext::EZeroDivide>(failure))
        return QCoreApplication::translate("Failure", "Fließkommadivision durch Null");
    if (is<numtext::EOverflow>(failure))
        return QCoreApplication::translate("Failure", "Überlauf bei Fließkommaoperation");
    if (is<numtext::EUnderflow>(failure))
        return QCoreApplication::translate("Failure", "Unterlauf bei Fließkommaoperation");
    // A failure of another kind gives its own message, untranslated.
    return QString::fromStdString(failure.message());
}

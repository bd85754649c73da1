/*
 * Builds each failure's message when the exception is constructed and stores it in the base class.
 */
#include "numtext/numtext.h"

#include <utility>

namespace numtext {

Exception::Exception(std::string message) : message_(std::move(message)) {}

static std::string convertmessage(std::string_view text)
{
    std::string message;
    // The fixed words and both quotes take 37 bytes in UTF-8, so appending needs no second
    // allocation.
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' ist kein gültiger Fließkommawert";
    return message;
}

// Message and text_ are both copies, so the view need not outlive the constructor.
EConvertError::EConvertError(std::string_view text) : Exception(convertmessage(text)), text_(text) {}

EInvalidOp::EInvalidOp() : EMathError("Fehler bei Fließkommaoperation") {}

EZeroDivide::EZeroDivide() : EMathError("Fließkommadivision durch Null") {}

EOverflow::EOverflow() : EMathError("Überlauf bei Fließkommaoperation") {}

EUnderflow::EUnderflow() : EMathError("Unterlauf bei Fließkommaoperation") {}

} // namespace numtext

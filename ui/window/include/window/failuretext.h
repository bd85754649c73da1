#pragma once

#include <QString>

namespace numtext {
class Exception;
}

// The message of a failure that the calculator leaves to the application,
// in the user's language. Without a translation it is the failure's own
// German message, exactly.
QString failuretext(const numtext::Exception &failure);

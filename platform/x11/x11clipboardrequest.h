#pragma once

#include "widgets/clipboardrequest.h"

#include <memory>

// The X11 selection protocol over the application's own connection; none
// when Qt runs without one.
std::unique_ptr<ClipboardReader::Request> makex11request();

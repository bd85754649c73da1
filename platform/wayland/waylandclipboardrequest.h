#pragma once

#include "widgets/clipboardrequest.h"

#include <memory>

// The Wayland clipboard through the offer of Qt's own data device; none
// when Qt runs without a Wayland connection or its plugin set no data
// device.
std::unique_ptr<ClipboardReader::Request> makewaylandrequest();

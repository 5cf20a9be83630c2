#pragma once
// The frame driver belongs to the host API.

#include <pizza-kitchen/host/frame_driver.h>

#pragma once
// The start hook and the ad units belong to the host API.

#include <pizza-kitchen/host/start.h>

#pragma once
// The interfaces a host implements: they belong to the host API.

#include <pizza-kitchen/host/interfaces.h>

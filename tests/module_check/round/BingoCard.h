#pragma once
// The round may use the engine and the UI layer below it.
#include "core/Log.h"
#include "ui/Panel.h"

// The entry may use every module.
#include "core/Log.h"
#include "round/BingoCard.h"
#include "ui/Panel.h"

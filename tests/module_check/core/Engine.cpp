// The engine reaching up into the game: the include check must refuse this.
#include "core/Log.h"
#include "round/BingoCard.h"

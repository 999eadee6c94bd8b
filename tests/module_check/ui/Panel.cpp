// Only the engine talks to SDL: the include check must refuse this.
#include <SDL.h>
#include "core/Log.h"

#include "tfabout.h"

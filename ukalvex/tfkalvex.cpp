#include "tfkalvex.h"

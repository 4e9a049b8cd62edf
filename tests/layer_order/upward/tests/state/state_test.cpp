#include "rules/lands.h"
#include "support/kit.h"

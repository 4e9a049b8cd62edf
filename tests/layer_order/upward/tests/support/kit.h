// The shared kit of the tests: what it includes counts for each test that
// includes it.
#pragma once
#include "view/panel.h"

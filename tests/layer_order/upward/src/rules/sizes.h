// An upward include through angle brackets, for the LayerOrder tests.
#pragma once
#include <ui/box.h>

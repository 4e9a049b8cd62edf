// An upward include, for the LayerOrder tests.
#include "view/panel.h"

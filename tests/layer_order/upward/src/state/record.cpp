// An upward include by a relative path, for the LayerOrder tests.
#include "../scenario/file.h"

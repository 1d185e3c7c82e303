/*
 * Builds the command table once and holds its length at 317.
 */
#include "core/HttpQQCommands.h"

static_assert(HttpQQCommands::all.size() == 317);

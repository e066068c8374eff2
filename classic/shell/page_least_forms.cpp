// The Site Survey page's Connect into the profile wizard, in its least form until the wizard
// comes.
#include "classic/shell/configure_selected_network.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

void ConfigureSelectedNetwork(TMain_Form&) {}

// The wizard's entry for a network chosen on the Site Survey page: it connects an open network
// at once or opens the wizard at its key or 802.1X page.
#pragma once

class TMain_Form;

void ConfigureSelectedNetwork(TMain_Form& form);

/*
 * Holds the process's one record of security names and fills it: protocol names are fixed text,
 * while Open, Shared and Disable follow the chosen language.
 */
#include "current/skin/security_names.h"

static SecurityNames s_securityNames;
SecurityNames* const g_pSecurityNames = &s_securityNames;

void SecurityNames::Load(const SlotText& slotText) {
    // Order must match SecurityName::Index entry for entry; "WEP" therefore stands at 2, 9 and 13.
    names_ = {slotText(kSlotOpen),
              slotText(kSlotShared),
              "WEP",
              "WPA",
              "WPA-PSK",
              "WPA2",
              "WPA2-PSK",
              "802.1X",
              "None",
              "WEP",
              "TKIP",
              "AES",
              slotText(kSlotDisable),
              "WEP",
              "WPA-PSK",
              "WPA",
              "WPA2-PSK",
              "WPA2",
              "802.1X",
              "TLS",
              "PEAP",
              "TLS",
              "MS-CHAPII"};
}

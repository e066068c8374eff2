// The skin's security names as the tests load them ("Open", "Shared", "Disabled" for the
// language texts). Apart from the profile record's header, whose enumerations share some names.
#pragma once

class SecurityNames;
const SecurityNames& TestSecurityNames();

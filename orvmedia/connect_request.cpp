#include "orvmedia/connect_request.h"

#include "orvmedia/secure_wipe.h"

void WipeRequestSecrets(ConnectRequest& request) {
    WipeBytes(request.Password, sizeof(request.Password));
    WipeBytes(request.PasswordCopy, sizeof(request.PasswordCopy));
    WipeBytes(request.Passphrase, sizeof(request.Passphrase));
    WipeBytes(request.WepKeyData, sizeof(request.WepKeyData));
}

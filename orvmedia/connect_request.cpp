#include "orvmedia/connect_request.h"

#include "common/secure_wipe.h"

void WipeRequestSecrets(ConnectRequest& request) {
    WipeSecretBytes(request.Password, sizeof(request.Password));
    WipeSecretBytes(request.PasswordCopy, sizeof(request.PasswordCopy));
    WipeSecretBytes(request.Passphrase, sizeof(request.Passphrase));
    WipeSecretBytes(request.WepKeyData, sizeof(request.WepKeyData));
}

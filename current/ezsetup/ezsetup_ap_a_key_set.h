// EzsetupApAKeySet: the access point's key, for the cipher of its path's settings step; two
// instances serve the advanced and the normal path.
#pragma once

#include "current/ezsetup/ez_setup_flow.h"
#include "current/ezsetup/ez_setup_step.h"

class EzsetupApAKeySet : public CEzsetupStep {
public:
    EzsetupApAKeySet();
    int Cipher = 1;         // 1 WEP, 2 TKIP, 3 AES; set before each showing
    int KeyLengthIndex = 0; // 0 64 bits, 1 128 bits
    // KeyBuffer, FourKeys and WepKeys as the access-point profile takes them.
    EzKeyAnswer Key;
    // The key as the summaries show it; kept until the next accepted Next.
    std::string KeyText;

protected:
    BOOL OnInitDialog() override;
    void OnNext() override;
    afx_msg void OnAscii();
    afx_msg void OnPassphrase();
    DECLARE_MESSAGE_MAP()
};

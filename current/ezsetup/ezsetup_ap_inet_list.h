// EzsetupApInetList: the connection the computer shares with the access point's clients. Its
// choice goes into the connection sharing page at once; with a single connection the step takes
// it and ends before it is seen.
#pragma once

#include "current/ezsetup/ez_setup_choices.h"
#include "current/ezsetup/ez_setup_step.h"
#include "platform/mfc/image_list.h"

class WLanSoft;

class EzsetupApInetList : public CEzsetupStep {
public:
    EzsetupApInetList();
    IcsConnectionEntry Connections[kEzConnectionSlots] = {};
    int ConnectionCount = 0;
    int Selected = -1; // -1 none
    // The access-point set view's connection sharing page, set by the wizard (may be null).
    WLanSoft* SharingPage = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnNext() override;

private:
    void ListConnections();
    // Writes entry `index` into the sharing page as its public connection; -1 clears it.
    void ChooseOnPage(int index);
    CImageList m_largeImages;
    CImageList m_smallImages;
};

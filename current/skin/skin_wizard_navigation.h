// Back and Exit of the skinned wizard pages (profile editor, wireless setting, security pages,
// confirmation): they walk the page host's back-stack, so every page leaves the same way.
#pragma once

class CFloatButton;
class CWnd;

// Next: pushes the current page (Back returns to it) and shows the next one.
void SkinWizardNext(CWnd* current, CWnd* next);
// Shows the page pushed last (nothing when the back-stack is empty).
void SkinWizardBack();
// Empties the back-stack and returns to the page the wizard started from: the profile list or
// the site survey page, each with its tab's picture behind it. What the wizard wrote into the
// network-properties page stays.
void SkinWizardExit();
// Exit of the pages outside the wizard's path (server certificate, TTLS): the back-stack is
// emptied and the page it started from shown over the picture that is there.
void SkinWizardExitKeepingBackground();

// The pictures of a wizard page's Back, Next and Exit buttons, from the skin library.
void SetWizardButtonPictures(CFloatButton& back, CFloatButton& next, CFloatButton& exit);

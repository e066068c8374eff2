/*
 * Stateless helpers for placing windows and for start-up decisions. The centring functions do not
 * clamp: a window larger than its screen or owner gets an origin beyond the left or top edge.
 */
#include "classic/core/startup_rules.h"

WindowOrigin CentredOnScreen(int screenWidth, int screenHeight, int width, int height) {
    return {screenWidth / 2 - width / 2, screenHeight / 2 - height / 2};
}

WindowOrigin CentredOver(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width,
                         int height) {
    return {ownerLeft + (ownerWidth - width) / 2, ownerTop + (ownerHeight - height) / 2};
}

WindowOrigin CentredOverByHalves(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width,
                                 int height) {
    // Halving each size first can differ from CentredOver by a pixel: with an owner 800 wide at 0
    // and a window 301 wide this gives 400 - 150 = 250, CentredOver 499 / 2 = 249.
    return {ownerLeft + ownerWidth / 2 - width / 2, ownerTop + ownerHeight / 2 - height / 2};
}

bool HasQuitArgument(const std::vector<std::string>& arguments) {
    // The length is checked first, so both characters exist when read, and longer words such as
    // "/quit" do not match.
    for (const std::string& argument : arguments)
        if (argument.size() == 2 && argument[0] == '/' && (argument[1] == 'q' || argument[1] == 'Q'))
            return true;
    return false;
}

bool IsXpOrLaterVersion(unsigned major, unsigned minor) {
    // Version 5.0 fails, while 5.1, 5.2 and 6.0 pass.
    return (major == 5 && minor > 0) || major >= 6;
}

int TrayIconIndex(bool windows2000, bool linked) {
    if (windows2000)
        return linked ? kTrayIconLinked2000 : kTrayIconNotLinked2000;
    return linked ? kTrayIconLinked : kTrayIconNotLinked;
}

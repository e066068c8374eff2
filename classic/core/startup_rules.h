// Small start-up rules of the classic client: the centred place, the quit switch, the
// XP test and the tray icon for the link state.
#pragma once

#include <string>
#include <vector>

struct WindowOrigin {
    int left;
    int top;
};

// A window centred on the screen (each half rounded toward zero).
WindowOrigin CentredOnScreen(int screenWidth, int screenHeight, int width, int height);
// A window centred over another one.
WindowOrigin CentredOver(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width, int height);
// The same by halves (each half rounded toward zero, as the data-rate window is placed): one
// pixel further left or up than CentredOver when only the owner's size is even.
WindowOrigin CentredOverByHalves(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width,
                                 int height);

// True when any argument (not the program) is "/Q" in either case.
bool HasQuitArgument(const std::vector<std::string>& arguments);

// XP (5.1) or later.
bool IsXpOrLaterVersion(unsigned major, unsigned minor);

// Tray icons of the image list: linked or not, Windows 2000 or any other system.
constexpr int kTrayIconLinked = 5;
constexpr int kTrayIconNotLinked = 6;
constexpr int kTrayIconLinked2000 = 9;
constexpr int kTrayIconNotLinked2000 = 10;
constexpr int kTrayIconDesign = 4;
int TrayIconIndex(bool windows2000, bool linked);

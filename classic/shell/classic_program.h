// The classic client's process: its four windows, in their order, and the message loop.
#pragma once

namespace sv::vcl {
class TApplication;
}

// Creates the program's four windows in their order: main window, data rate, About, SSID box.
void CreateClassicForms(sv::vcl::TApplication& application);
// Runs the program to its end; the exit code.
int RunClassicProgram();

/*
 * Carries out WPS session calls by passing each one straight to a single svllib function. Nothing
 * is stored, retried or checked between the layers, so the order of calls is up to the session.
 * Connect and CheckOverlap return the library's codes unchanged.
 */
#include "current/engine/wps/svllib_wps_driver.h"

#include "svllib/svllib.h"

void SvlLibWpsDriver::SetMethod(int method) {
    SV_Debug_Methodflag(method);
}

// The array reference fixes the buffer size at compile time; any nonzero library result counts as
// success.
bool SvlLibWpsDriver::StartWithDevicePin(char (&pin)[kWpsPinBufferSize]) {
    return SV_GetPIN_WS2(pin) != 0;
}

void SvlLibWpsDriver::SelectAccessPoint(const char* ssid, const uint8_t* bssid) {
    SV_WS2_init(ssid, bssid);
}

void SvlLibWpsDriver::StartWithPin(const char* pin) {
    SV_WPS(pin);
}

void SvlLibWpsDriver::StartRegistrar(const char* pin) {
    SV_WPS_External_Registrar(pin);
}

void SvlLibWpsDriver::StartRegistrarAddDevice(const char* pin) {
    SV_WPS_External_Registrar_Add_New_Device(pin);
}

int SvlLibWpsDriver::Connect(WpsCredential& credential, int& state, char (&apName)[kWpsApNameSize]) {
    return SV_WSC_Connect(&credential, &state, apName);
}

int SvlLibWpsDriver::CheckOverlap() {
    return SV_Check_Session_Overlap();
}

bool SvlLibWpsDriver::HardwareButtonPressed() {
    return SV_Get_HW_PBCStatus() != 0;
}

void SvlLibWpsDriver::AcknowledgeHardwareButton() {
    SV_Set_HW_PBCStatus();
}

void SvlLibWpsDriver::Stop() {
    SV_WS2_stop();
}

// A present device of the network class, registered under ROOT and removed again with the
// object: the program needs one to start, and a Wine prefix lists none.
#pragma once

#include <windows.h>
#include <setupapi.h>

#include <string>

class NetworkClassDevice {
public:
    // `tag` keeps the instance and hardware ids of different users apart.
    explicit NetworkClassDevice(const std::string& tag) {
        const GUID netClass = {0x4d36e972, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
        m_set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
        m_device.cbSize = sizeof m_device;
        std::string unique = tag + std::to_string(GetCurrentProcessId());
        std::string instance = "ROOT\\SVCLASSIC" + unique + "\\0000";
        std::string ids = "PCI\\VEN_1F5B&DEV_6405&SUBSYS_" + unique + '\0' + '\0';
        m_ok = m_set != INVALID_HANDLE_VALUE &&
               SetupDiCreateDeviceInfoA(m_set, instance.c_str(), &netClass, nullptr, nullptr, 0, &m_device) &&
               SetupDiSetDeviceRegistryPropertyA(m_set, &m_device, SPDRP_HARDWAREID,
                                                 reinterpret_cast<const BYTE*>(ids.data()),
                                                 static_cast<DWORD>(ids.size())) &&
               SetupDiRegisterDeviceInfo(m_set, &m_device, 0, nullptr, nullptr, nullptr);
    }
    ~NetworkClassDevice() {
        if (m_set == INVALID_HANDLE_VALUE)
            return;
        SetupDiRemoveDevice(m_set, &m_device);
        SetupDiDestroyDeviceInfoList(m_set);
    }
    NetworkClassDevice(const NetworkClassDevice&) = delete;
    NetworkClassDevice& operator=(const NetworkClassDevice&) = delete;
    bool Ok() const { return m_ok; }

private:
    HDEVINFO m_set = INVALID_HANDLE_VALUE;
    SP_DEVINFO_DATA m_device{};
    bool m_ok = false;
};

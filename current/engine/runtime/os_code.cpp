/*
 * Asks Windows for its version and hands the raw facts to mapping functions, which choose the code
 * and the names. GetOsCode and GetOsDisplayName work independently: each makes its own version
 * query and fills its own facts. The processor comes from the registry in the first and from the
 * system information in the second. No state is kept between calls.
 */
#include "current/engine/runtime/os_code.h"

#include "current/engine/core/os_display_name.h"
#include "current/engine/core/os_version_code.h"
#include "current/engine/runtime/utility_registry.h"

#include <windows.h>

// The outputs get their unknown values before the query, so the early return leaves all three
// defined. None of the pointers may be null.
int GetOsCode(std::string* name, int* code, std::string* servicePack) {
    *name = "unknown Windows version";
    *code = kOsCodeUnknown;
    servicePack->clear();
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info))
        return 0;
    // Zeroed, so the architecture test below sees an empty string when the read stores nothing.
    char architecture[20] = {};
    DWORD size = sizeof architecture;
    ReadUtilityRegValue("SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                        "PROCESSOR_ARCHITECTURE", architecture, &size);
    OsVersionFacts facts{static_cast<OsPlatform>(info.dwPlatformId), info.dwMajorVersion, info.dwMinorVersion,
                         info.dwBuildNumber, IsSixtyFourBitArchitecture(architecture)};
    OsVersionCode result = MapOsVersion(facts);
    *name = result.name;
    *code = result.code;
    if (result.keepsServicePack)
        *servicePack = info.szCSDVersion;
    return 1;
}

namespace {

// A kernel32 function that only newer systems have (GetNativeSystemInfo from XP, GetProductInfo
// from Vista on); null where the system lacks it.
template <typename Fn> Fn KernelFunction(const char* name) {
    // kernel32 is loaded in every Windows process, so its handle is there without loading it and
    // needs no release.
    return reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name)));
}

OsProcessor NativeProcessor() {
    SYSTEM_INFO info{};
    // In a 32-bit process on 64-bit Windows, GetSystemInfo describes the emulated x86 processor;
    // the native call gives the real one.
    auto native = KernelFunction<void(WINAPI*)(SYSTEM_INFO*)>("GetNativeSystemInfo");
    if (native)
        native(&info);
    else
        GetSystemInfo(&info);
    switch (info.wProcessorArchitecture) {
    case PROCESSOR_ARCHITECTURE_AMD64:
        return OsProcessor::X64;
    case PROCESSOR_ARCHITECTURE_INTEL:
        return OsProcessor::X86;
    case PROCESSOR_ARCHITECTURE_IA64:
        return OsProcessor::Itanium;
    default:
        return OsProcessor::Other;
    }
}

} // namespace

int GetOsDisplayName(char* text, int* productType) {
    OSVERSIONINFOEXA info{};
    info.dwOSVersionInfoSize = sizeof info;
    // The larger structure begins with the fields of the plain one, and the size set above tells
    // Windows to fill the product type and suite mask too.
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info)))
        return 1;
    OsDisplayFacts facts{static_cast<OsPlatform>(info.dwPlatformId),
                         info.dwMajorVersion,
                         info.dwMinorVersion,
                         info.dwBuildNumber,
                         info.wProductType == VER_NT_WORKSTATION,
                         info.wSuiteMask,
                         GetSystemMetrics(SM_SERVERR2) != 0,
                         NativeProcessor(),
                         0,
                         info.szCSDVersion};
    using GetProductInfoFn = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, DWORD*);
    auto productInfo = KernelFunction<GetProductInfoFn>("GetProductInfo");
    // Asked for major version 6 only; elsewhere productInfo keeps the 0 from the initializer.
    if (facts.platform == OsPlatform::WindowsNt && facts.major == 6 && productInfo) {
        DWORD product = 0;
        productInfo(info.dwMajorVersion, info.dwMinorVersion, 0, 0, &product);
        facts.productInfo = product;
    }
    std::string name;
    const int result = ComposeOsDisplayName(facts, &name, productType);
    // The size counts the terminator, so at most 255 characters are copied; with result 0 the
    // caller's text stays untouched.
    if (result)
        lstrcpynA(text, name.c_str(), kOsDisplayNameSize);
    return result;
}

bool IsXpOrLater() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info))
        return false;
    // 5.0 fails on the minor number, 5.1 and 5.2 pass, and from 6.0 on the major number alone
    // decides.
    return (info.dwMajorVersion == 5 && info.dwMinorVersion >= 1) || info.dwMajorVersion >= 6;
}

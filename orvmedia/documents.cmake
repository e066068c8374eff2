# The WLAN profile and EAP documents (portable, both trees) and the user certificate list
# (Win32, CryptoAPI; Windows tree only). Included by orvmedia/CMakeLists.txt.
sv_portable_library(sv_orv_documents SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/connect_flow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connect_request.cpp
    ${CMAKE_CURRENT_LIST_DIR}/eap_document.cpp
    ${CMAKE_CURRENT_LIST_DIR}/link_request.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profile_document.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xml_text.cpp
    LIBS sv_common)

# The bounded XML reader the document tests read the output back with.
add_library(sv_orv_document_reader STATIC ${CMAKE_CURRENT_LIST_DIR}/tests/document_xml_reader.cpp)
target_include_directories(sv_orv_document_reader PUBLIC ${CMAKE_SOURCE_DIR})

sv_add_test(orvmedia_documents_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tests/xml_text_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/profile_document_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/transmit_key_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/eap_document_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/link_request_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/connect_flow_tests.cpp
    LIBS sv_orv_documents sv_orv_document_reader)

if(SV_WINDOWS)
    # The user certificate list over the CryptoAPI "MY" store; linked into OrvMedia.dll.
    add_library(sv_orv_certificates STATIC ${CMAKE_CURRENT_LIST_DIR}/cert_list.cpp)
    target_include_directories(sv_orv_certificates PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(sv_orv_certificates PUBLIC crypt32)

    # Serial: it adds certificates to the prefix's one "MY" store and expects the whole store.
    sv_add_test(orvmedia_cert_list_tests WINDOWS_ONLY SERIAL
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/cert_list_tests.cpp
        LIBS sv_orv_certificates advapi32)
endif()

if(SV_WINDOWS)
    # The 802.1X link, connect and profile exports; linked into OrvMedia.dll, whose library
    # part supplies the session and the OID channel they use.
    add_library(sv_orv_connect STATIC
        ${CMAKE_CURRENT_LIST_DIR}/connect_exports.cpp
        ${CMAKE_CURRENT_LIST_DIR}/profile_exports.cpp
        ${CMAKE_CURRENT_LIST_DIR}/wlan_connect_service.cpp)
    target_include_directories(sv_orv_connect PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(sv_orv_connect PUBLIC sv_orv_documents sv_orv_certificates wlanapi user32)

    # Serial: it adds a certificate to the prefix's one "MY" store.
    sv_add_test(orvmedia_connect_exports_tests WINDOWS_ONLY SERIAL
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/connect_exports_tests.cpp
        LIBS sv_orv_documents crypt32 advapi32)
    add_dependencies(orvmedia_connect_exports_tests OrvMedia)
endif()

if(SV_WINDOWS AND TARGET sim_wlanapi AND COMMAND sim_wlanapi_use)
    # The link and connect exports through the DLL against the Native Wifi stand-in. Serial:
    # it adds a certificate to the prefix's one "MY" store.
    sv_add_test(orvmedia_link_wlan_tests WINDOWS_ONLY NO_GTEST_MAIN SERIAL
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/link_wlan_tests.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/wlan_session_fixture.cpp
        LIBS sv_orv_documents sv_platform_win sim_wlanapi crypt32 advapi32)
    target_include_directories(orvmedia_link_wlan_tests PRIVATE ${CMAKE_SOURCE_DIR})
    add_dependencies(orvmedia_link_wlan_tests OrvMedia)
    sim_wlanapi_use(orvmedia_link_wlan_tests ${CMAKE_CURRENT_LIST_DIR}/tests/scenarios/dot1x.ini)
endif()

# The WLAN profile and EAP documents (portable, both trees) and the user certificate list
# (Win32, CryptoAPI; Windows tree only). Included by orvmedia/CMakeLists.txt.
sv_portable_library(sv_orv_documents SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/connect_request.cpp
    ${CMAKE_CURRENT_LIST_DIR}/eap_document.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profile_document.cpp
    ${CMAKE_CURRENT_LIST_DIR}/secure_wipe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xml_text.cpp)

# The bounded XML reader the document tests read the output back with.
add_library(sv_orv_document_reader STATIC ${CMAKE_CURRENT_LIST_DIR}/tests/document_xml_reader.cpp)
target_include_directories(sv_orv_document_reader PUBLIC ${CMAKE_SOURCE_DIR})

sv_add_test(orvmedia_documents_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tests/xml_text_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/profile_document_tests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tests/eap_document_tests.cpp
    LIBS sv_orv_documents sv_orv_document_reader)

// Where the profile store keeps its values, and the root they hang from (HKEY_LOCAL_MACHINE
// unless a test moves it).
#pragma once

#include <windows.h>

#include <string>

void SetProfileStoreRoot(HKEY root);
HKEY ProfileStoreRoot();

// "Software\SvWLan\<install folder>"
std::string FolderKeyPath();
// FolderKeyPath() + "\Profile"
std::string ProfileParentKeyPath();
// ProfileParentKeyPath() + "\<adapter key>"
std::string AdapterProfileKeyPath();
// FolderKeyPath() + "\<adapter key>" (values of access-point operation)
std::string AdapterFolderKeyPath();
// AdapterFolderKeyPath() + "\MP_FILTER"
std::string MacFilterKeyPath();

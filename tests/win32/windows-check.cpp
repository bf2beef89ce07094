// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// Reads back, through Windows' own interfaces and under Wine, what the tests check of the
// programs and their installer, and prints it as "name=value" lines in UTF-8:
//   windows-check version FILE            the version information of a program file
//   windows-check shortcut FILE           a shortcut's target, arguments and icon
//   windows-check registry KEY            the values of a key under HKEY_LOCAL_MACHINE, in the
//                                         registry view of the checker's processor, where
//                                         the installer for that processor writes
//   windows-check products UPGRADE-CODE   the installed products of that upgrade identity
//   windows-check message-box TITLE       waits for a message box, prints its text and icon colour
#include <windows.h>

#include "support/narrow.h"

#include <msi.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
void print(std::string_view name, std::wstring_view value) {
  std::printf("%.*s=%s\n", static_cast<int>(name.size()), name.data(), narrow(value).c_str());
}

int version(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  std::vector<char> data(size);
  if (size == 0 || !GetFileVersionInfoW(file, 0, size, data.data())) {
    std::fprintf(stderr, "no version information\n");
    return 1;
  }
  void* found = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", &found, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(found);
    std::printf("FileVersionNumber=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
  }
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &found, &length) || length < 4) {
    std::fprintf(stderr, "no translation\n");
    return 1;
  }
  const auto* translation = static_cast<const WORD*>(found);
  wchar_t block[32];
  wsprintfW(block, L"%04x%04x", translation[0], translation[1]);
  print("Translation", block);
  for (const wchar_t* field : {L"FileDescription", L"ProductName", L"FileVersion", L"ProductVersion", L"InternalName",
                               L"OriginalFilename", L"CompanyName", L"LegalCopyright"}) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + field;
    if (VerQueryValueW(data.data(), path.c_str(), &found, &length)) {
      print(narrow(field), static_cast<const wchar_t*>(found));
    }
  }
  return 0;
}

int shortcut(const wchar_t* file) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* link = nullptr;
  IPersistFile* persisted = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))) ||
      FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted))) ||
      FAILED(persisted->Load(file, STGM_READ))) {
    std::fprintf(stderr, "cannot read the shortcut\n");
    return 1;
  }
  wchar_t text[MAX_PATH * 2];
  int index = 0;
  if (SUCCEEDED(link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH))) {
    print("Target", text);
  }
  if (SUCCEEDED(link->GetArguments(text, MAX_PATH * 2))) {
    print("Arguments", text);
  }
  if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH * 2, &index))) {
    print("Icon", text);
  }
  persisted->Release();
  link->Release();
  CoUninitialize();
  return 0;
}

int registry(const wchar_t* key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
    std::fprintf(stderr, "no such key\n");
    return 1;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD nameLength = 256;
    DWORD type = 0;
    BYTE data[4096];
    DWORD dataLength = sizeof data;
    if (RegEnumValueW(opened, i, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS) {
      break;
    }
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
      print(narrow(name), reinterpret_cast<const wchar_t*>(data));
    } else if (type == REG_DWORD) {
      std::printf("%s=%lu\n", narrow(name).c_str(), *reinterpret_cast<const DWORD*>(data));
    }
  }
  RegCloseKey(opened);
  return 0;
}

int products(const wchar_t* upgradeCode) {
  wchar_t product[39];
  for (DWORD i = 0; MsiEnumRelatedProductsW(upgradeCode, 0, i, product) == ERROR_SUCCESS; ++i) {
    wchar_t version[64];
    DWORD length = 64;
    MsiGetProductInfoW(product, INSTALLPROPERTY_VERSIONSTRING, version, &length);
    print("Product", std::wstring(product) + L" " + version);
  }
  return 0;
}

// The colour of an icon as the screen shows it: the share of its pixels that are mostly red.
int redShare(HWND icon) {
  RECT area;
  GetWindowRect(icon, &area);
  HDC screen = GetDC(nullptr);
  int red = 0;
  int all = 0;
  for (LONG y = area.top; y < area.bottom; ++y) {
    for (LONG x = area.left; x < area.right; ++x) {
      const COLORREF pixel = GetPixel(screen, x, y);
      red += GetRValue(pixel) > 160 && GetGValue(pixel) < 96 && GetBValue(pixel) < 96 ? 1 : 0;
      ++all;
    }
  }
  ReleaseDC(nullptr, screen);
  return all == 0 ? 0 : red * 100 / all;
}

int messageBox(const wchar_t* title) {
  HWND box = nullptr;
  for (int tries = 0; tries < 200 && box == nullptr; ++tries) {
    box = FindWindowW(L"#32770", title);
    Sleep(100);
  }
  if (box == nullptr || !IsWindowVisible(box)) {
    std::fprintf(stderr, "no message box\n");
    return 1;
  }
  // Its text and its icon are static controls; the icon's is drawn, the text's is read.
  Sleep(500);
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[32];
    GetClassNameW(child, className, 32);
    if (lstrcmpiW(className, L"Static") != 0 || !IsWindowVisible(child)) {
      continue;
    }
    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      std::printf("IconRedPercent=%d\n", redShare(child));
    } else {
      wchar_t text[1024];
      GetWindowTextW(child, text, 1024);
      print("Text", text);
    }
  }
  return 0;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: windows-check version|shortcut|registry|products|message-box ARGUMENT\n");
    return 2;
  }
  const std::wstring command = argv[1];
  if (command == L"version") {
    return version(argv[2]);
  }
  if (command == L"shortcut") {
    return shortcut(argv[2]);
  }
  if (command == L"registry") {
    return registry(argv[2]);
  }
  if (command == L"products") {
    return products(argv[2]);
  }
  if (command == L"message-box") {
    return messageBox(argv[2]);
  }
  std::fprintf(stderr, "unknown command\n");
  return 2;
}

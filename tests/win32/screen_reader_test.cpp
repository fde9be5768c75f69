// The real Kennwerk.exe read as a screen reader reads it: MSAA from another process, through
// AccessibleObjectFromWindow on each control's window. Names, roles and states of every kind of
// control, and the generate button's default action, which reveals a password as a click does.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "tests/win32/kennwerk_process.h"
#include "tests/window_points.h"
#include "toolkit/platform/win32/com_ref.h"
#include "toolkit/platform/win32/win32.h"

namespace kennwerk_test {
namespace {

using tk::win32::ComRef;

// Row 53 of the password panel: the reveal bar alone, under the password field.
constexpr tk::Point kRevealProgress{300, 246};

struct ComThread {
  ComThread() { ::CoInitialize(nullptr); }
  ~ComThread() { ::CoUninitialize(); }
};

VARIANT Self() {
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

std::wstring Take(BSTR text) {
  std::wstring taken = text ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
  ::SysFreeString(text);
  return taken;
}

// What a screen reader reads of one control.
struct Reading {
  bool found = false;
  long role = 0;
  long state = 0;
  std::wstring name;
  std::wstring value;
  std::wstring action;
};

ComRef<IAccessible> AccessibleOf(HWND control) {
  ComRef<IAccessible> accessible;
  ::AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), IID_IAccessible, accessible.OutVoid());
  return accessible;
}

Reading Read(HWND control) {
  ComRef<IAccessible> accessible = AccessibleOf(control);
  Reading reading;
  if (!accessible.Get())
    return reading;
  reading.found = true;
  VARIANT answer;
  ::VariantInit(&answer);
  if (SUCCEEDED(accessible->get_accRole(Self(), &answer)) && answer.vt == VT_I4)
    reading.role = answer.lVal;
  ::VariantClear(&answer);
  if (SUCCEEDED(accessible->get_accState(Self(), &answer)) && answer.vt == VT_I4)
    reading.state = answer.lVal;
  ::VariantClear(&answer);
  BSTR text = nullptr;
  if (accessible->get_accName(Self(), &text) == S_OK)
    reading.name = Take(text);
  text = nullptr;
  if (accessible->get_accValue(Self(), &text) == S_OK)
    reading.value = Take(text);
  text = nullptr;
  if (accessible->get_accDefaultAction(Self(), &text) == S_OK)
    reading.action = Take(text);
  return reading;
}

struct Expected {
  const char* what;
  tk::Point at;
  long role;
  std::wstring name;
  long state;  // canvases and the logo only; the edit fields' states are the system's
};

TEST(ScreenReader, ReadsTheRealWindowAndPressesGenerate) {
  ComThread com;
  Kennwerk kennwerk;
  ASSERT_TRUE(kennwerk.Started()) << "cannot start " << KENNWERK_EXE_W;
  ASSERT_NE(kennwerk.Window(), nullptr) << "no window shown";

  const std::vector<Expected> expected = {
      {"generate", kGenerateButton, ROLE_SYSTEM_PUSHBUTTON, L"generiere Passwort", 0},
      {"copy", kCopyButton, ROLE_SYSTEM_PUSHBUTTON, L"Passwort in Zwischenablage kopieren",
       STATE_SYSTEM_UNAVAILABLE},
      {"save", kSaveButton, ROLE_SYSTEM_PUSHBUTTON, L"Passwort Informationen speichern",
       STATE_SYSTEM_UNAVAILABLE},
      {"minimise", kMinimizeButton, ROLE_SYSTEM_PUSHBUTTON, L"Minimieren", 0},
      {"close", kCloseBox, ROLE_SYSTEM_PUSHBUTTON, L"Schlie\u00dfen", 0},
      {"reveal bar", kRevealProgress, ROLE_SYSTEM_PROGRESSBAR, L"", 0},
      {"logo", kLogo, ROLE_SYSTEM_GRAPHIC, L"Kennwerk", 0},
      {"length", kLengthField, ROLE_SYSTEM_TEXT, L"Anzahl eingeben", -1},
      {"password", kPasswordField, ROLE_SYSTEM_TEXT, L"Passwort", -1},
      {"usage", kUsageField, ROLE_SYSTEM_TEXT, L"Verwendung, Hinweis", -1},
      {"account", kAccountField, ROLE_SYSTEM_TEXT, L"Benutzername, Account", -1},
  };
  for (const Expected& control : expected) {
    SCOPED_TRACE(control.what);
    const Reading reading = Read(kennwerk.At(control.at));
    ASSERT_TRUE(reading.found);
    EXPECT_EQ(reading.role, control.role);
    EXPECT_TRUE(reading.name == control.name);
    if (control.state >= 0)
      EXPECT_EQ(reading.state, control.state);
    if (control.role == ROLE_SYSTEM_PUSHBUTTON)
      EXPECT_TRUE(reading.action == L"Dr\u00fccken");
  }
  EXPECT_TRUE(Read(kennwerk.At(kRevealProgress)).value == L"0%");

  ComRef<IAccessible> generate = AccessibleOf(kennwerk.At(kGenerateButton));
  ASSERT_NE(generate.Get(), nullptr);
  ASSERT_EQ(generate->accDoDefaultAction(Self()), S_OK);
  const HWND copyButton = kennwerk.At(kCopyButton);
  ASSERT_TRUE(WaitUntil([&] { return Read(copyButton).state == 0; })) << "no password revealed";
  const std::wstring password = RevealedText(kennwerk.At(kPasswordField));
  EXPECT_EQ(std::to_wstring(password.size()), TextOf(kennwerk.At(kLengthField)));

  ComRef<IAccessible> close = AccessibleOf(kennwerk.At(kCloseBox));
  ASSERT_NE(close.Get(), nullptr);
  EXPECT_EQ(close->accDoDefaultAction(Self()), S_OK);
  EXPECT_EQ(kennwerk.ExitCode(), 0);
}

}  // namespace
}  // namespace kennwerk_test

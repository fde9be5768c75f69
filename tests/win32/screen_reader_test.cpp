// The real Kennwerk.exe read as a screen reader reads it: MSAA from another process, through
// AccessibleObjectFromWindow on each control's window. Names, roles, states and keyboard shortcuts
// of every kind of control, the same answers to late-bound clients and for every form of "self",
// the generate button's default action, which reveals a password as a click does, the reveal and
// the copy announced by their labels, and no press behind the open save dialog.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "tests/win32/running_kennwerk.h"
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
  std::wstring shortcut;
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
  text = nullptr;
  if (accessible->get_accKeyboardShortcut(Self(), &text) == S_OK)
    reading.shortcut = Take(text);
  return reading;
}

// The name as a late-bound client asks for it: through IDispatch, by the property's name, with
// "self" as given, or left out.
std::wstring LateBoundName(IAccessible* accessible, const VARIANT* self) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"accName")};
  DISPID id = 0;
  if (FAILED(accessible->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) ||
      id != DISPID_ACC_NAME) {
    return L"(no accName)";
  }
  VARIANT argument = self ? *self : VARIANT{};
  DISPPARAMS parameters{&argument, nullptr, self ? 1u : 0u, 0};
  VARIANT result;
  ::VariantInit(&result);
  if (FAILED(accessible->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                &parameters, &result, nullptr, nullptr)) ||
      result.vt != VT_BSTR) {
    return L"(refused)";
  }
  return Take(result.bstrVal);
}

// The name asked for with "self" in each form the system's proxies take.
std::vector<std::wstring> NamesForEachSelf(IAccessible* accessible) {
  VARIANT empty;
  ::VariantInit(&empty);
  VARIANT self = Self();
  VARIANT reference;
  ::VariantInit(&reference);
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = &self;
  std::vector<std::wstring> names;
  for (const VARIANT& child : {self, empty, reference}) {
    BSTR text = nullptr;
    names.push_back(accessible->get_accName(child, &text) == S_OK ? Take(text) : L"(refused)");
  }
  names.push_back(LateBoundName(accessible, &self));
  names.push_back(LateBoundName(accessible, nullptr));
  return names;
}

// The live-region events of one process's windows, as a screen reader hears of them: delivered
// to this thread while it pumps its messages.
class LiveRegionWatch {
 public:
  explicit LiveRegionWatch(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    Heard().clear();
    hook_ = ::SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
                              nullptr, Hear, process, 0, WINEVENT_OUTOFCONTEXT);
  }
  ~LiveRegionWatch() {
    if (hook_)
      ::UnhookWinEvent(hook_);
  }
  LiveRegionWatch(const LiveRegionWatch&) = delete;
  LiveRegionWatch& operator=(const LiveRegionWatch&) = delete;

  bool Hooked() const { return hook_ != nullptr; }
  // The window of the first event, or null when none came in time.
  static HWND WaitForOne() {
    WaitUntil([] {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&message);
      return !Heard().empty();
    });
    return Heard().empty() ? nullptr : Heard().front();
  }

 private:
  static std::vector<HWND>& Heard() {
    static std::vector<HWND> heard;
    return heard;
  }
  static void CALLBACK Hear(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                            DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
      Heard().push_back(window);
  }

  HWINEVENTHOOK hook_ = nullptr;
};

struct Expected {
  const char* what;
  tk::Point at;
  long role;
  std::wstring name;
  long state;  // canvases and the logo only; the edit fields' states are the system's
  std::wstring shortcut = L"";
};

TEST(ScreenReader, ReadsTheRealWindowAndPressesGenerate) {
  ComThread com;
  Kennwerk kennwerk;
  ASSERT_TRUE(kennwerk.Started()) << "cannot start " << KENNWERK_EXE_W;
  ASSERT_NE(kennwerk.Window(), nullptr) << "no window shown";

  const std::vector<Expected> expected = {
      {"generate", kGenerateButton, ROLE_SYSTEM_PUSHBUTTON, L"generiere Passwort", 0, L"Eingabe"},
      {"copy", kCopyButton, ROLE_SYSTEM_PUSHBUTTON, L"Passwort in Zwischenablage kopieren",
       STATE_SYSTEM_UNAVAILABLE, L"Strg+Umschalt+C"},
      {"save", kSaveButton, ROLE_SYSTEM_PUSHBUTTON, L"Passwort Informationen speichern",
       STATE_SYSTEM_UNAVAILABLE, L"Strg+S"},
      {"minimise", kMinimizeButton, ROLE_SYSTEM_PUSHBUTTON, L"Minimieren", 0},
      {"close", kCloseBox, ROLE_SYSTEM_PUSHBUTTON, L"Schlie\u00dfen", 0},
      {"reveal bar", kRevealProgress, ROLE_SYSTEM_PROGRESSBAR, L"Fortschritt der Passworterzeugung",
       0},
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
    EXPECT_EQ(reading.name, control.name);
    if (control.state >= 0) {
      EXPECT_EQ(reading.state, control.state);
    }
    if (control.role == ROLE_SYSTEM_PUSHBUTTON) {
      EXPECT_EQ(reading.action, L"Dr\u00fccken");
      EXPECT_EQ(reading.shortcut, control.shortcut);
    }
  }
  EXPECT_EQ(Read(kennwerk.At(kRevealProgress)).value, L"0%");

  // The place comes from the system's proxy, which ours wraps: a reader highlights it there.
  const HWND generateButton = kennwerk.At(kGenerateButton);
  ComRef<IAccessible> generate = AccessibleOf(generateButton);
  ASSERT_NE(generate.Get(), nullptr);
  RECT onScreen{};
  ::GetWindowRect(generateButton, &onScreen);
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(generate->accLocation(&left, &top, &width, &height, Self()), S_OK);
  EXPECT_EQ((std::vector<long>{left, top, width, height}),
            (std::vector<long>{onScreen.left, onScreen.top, 265, 60}));

  // Late-bound clients and every form of "self" get the program's answers, not the proxy's.
  EXPECT_EQ(NamesForEachSelf(generate.Get()), std::vector<std::wstring>(5, L"generiere Passwort"));

  // The end of the reveal is announced by the status line, a live region, which shows nothing.
  const HWND copyButton = kennwerk.At(kCopyButton);
  const HWND saveButton = kennwerk.At(kSaveButton);
  {
    LiveRegionWatch watch(kennwerk.Window());
    ASSERT_TRUE(watch.Hooked());
    ASSERT_EQ(generate->accDoDefaultAction(Self()), S_OK);
    ASSERT_TRUE(WaitUntil([&] { return Read(copyButton).state == 0; })) << "no password revealed";
    const HWND announcing = LiveRegionWatch::WaitForOne();
    ASSERT_NE(announcing, nullptr) << "the reveal's end not announced";
    EXPECT_EQ(Read(announcing).name, L"Passwort mit 20 Zeichen erzeugt");
    EXPECT_EQ(TextOf(announcing), L"");
  }
  const std::wstring password = RevealedText(kennwerk.At(kPasswordField));
  EXPECT_EQ(std::to_wstring(password.size()), TextOf(kennwerk.At(kLengthField)));

  // The copy's confirmation is announced: the overlay's label, a live region, says it, while it
  // shows the button's caption.
  LiveRegionWatch watch(kennwerk.Window());
  ASSERT_TRUE(watch.Hooked());
  ComRef<IAccessible> copy = AccessibleOf(copyButton);
  ASSERT_NE(copy.Get(), nullptr);
  ASSERT_EQ(copy->accDoDefaultAction(Self()), S_OK);
  const HWND announcing = LiveRegionWatch::WaitForOne();
  ASSERT_NE(announcing, nullptr) << "nothing announced";
  EXPECT_EQ(Read(announcing).name, L"Passwort wurde in die Zwischenablage kopiert");
  EXPECT_EQ(TextOf(announcing), L"Passwort in Zwischenablage kopieren");

  ASSERT_TRUE(Kennwerk::OverlayCameAndWent(saveButton));

  // Behind the open save dialog nothing can be pressed, and nothing reads as available.
  ComRef<IAccessible> save = AccessibleOf(saveButton);
  ASSERT_NE(save.Get(), nullptr);
  ASSERT_EQ(save->accDoDefaultAction(Self()), S_OK);
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = ::FindWindowW(nullptr, L"Save TXT File")); }))
      << "no save dialog";
  EXPECT_NE(Read(generateButton).state & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_NE(Read(kennwerk.At(kLengthField)).state & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_EQ(generate->accDoDefaultAction(Self()), E_FAIL);
  ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return Read(generateButton).state == 0; })) << "still unavailable";
  EXPECT_EQ(TextOf(kennwerk.At(kPasswordField)), password) << "drawn behind the dialog";

  ComRef<IAccessible> close = AccessibleOf(kennwerk.At(kCloseBox));
  ASSERT_NE(close.Get(), nullptr);
  EXPECT_EQ(close->accDoDefaultAction(Self()), S_OK);
  EXPECT_EQ(kennwerk.ExitCode(), 0);
}

}  // namespace
}  // namespace kennwerk_test

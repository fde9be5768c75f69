// The native controls behave as the toolkit relies on: focus notifications arrive inside
// SetFocus, the digit filter applies to typing only, labels let presses through, the class style
// is replaced per window, and fields centre their text with a real font.
#include <string>
#include <vector>

#include "app/chrome.h"
#include "tests/win32/native_fixture.h"
#include "toolkit/core/events.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/services/clipboard.h"

namespace kennwerk_test {
namespace {

using tk::ControlId;
using tk::EventType;

// Each pair is the control number and event kind that RecordFocus saw, in arrival order; it is
// global because the handler takes no arguments, and it outlives each test, so a test clears it
// before acting.
std::vector<std::pair<int, EventType>> seen;

// Reads the control and kind of the event being dispatched through tk::EventControl and
// tk::EventKind, so it gives a meaningful entry only while the toolkit is calling it as a bound
// handler.
int RecordFocus() {
  seen.emplace_back(tk::EventControl().value, tk::EventKind());
  return 0;
}

// SendMessageW returns only after the edit has handled the character, so the text is final when
// this returns; lParam 1 is a repeat count of one, and no WM_KEYDOWN is sent.
void TypeCharacters(HWND edit, std::wstring_view keys) {
  for (wchar_t key : keys)
    ::SendMessageW(edit, WM_CHAR, key, 1);
}

// Reads through the toolkit rather than WM_GETTEXT, so the test sees the text as the toolkit
// reports it.
std::u16string TextOf(ControlId control) {
  return tk::GetControlText(control);
}

using NativeControls = NativeWindowTest;

TEST_F(NativeControls, FocusChangesReachTheHandlersBeforeSetActiveControlReturns) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"");
  tk::CreateEdit(ControlId{2}, {10, 40, 100, 24}, u"");
  for (int id : {1, 2})
    tk::BindControlEvent(ControlId{id}, RecordFocus);
  // Cleared after creating and binding, so only notifications caused by the two SetActiveControl
  // calls are compared.
  seen.clear();

  tk::SetActiveControl(ControlId{1});
  // Checked straight after the call with no message loop run in between, so FocusGained must
  // already have been dispatched inside it.
  EXPECT_EQ(seen, (std::vector<std::pair<int, EventType>>{{1, EventType::FocusGained}}));
  tk::SetActiveControl(ControlId{2});
  // Moving to control 2 must report FocusLost for 1 before FocusGained for 2.
  EXPECT_EQ(seen, (std::vector<std::pair<int, EventType>>{{1, EventType::FocusGained},
                                                          {1, EventType::FocusLost},
                                                          {2, EventType::FocusGained}}));
  EXPECT_EQ(::GetFocus(), Hwnd(ControlId{2}));
  EXPECT_EQ(tk::ActiveControl(), ControlId{2});
}

TEST_F(NativeControls, DigitsOnlyFieldRefusesTypedLettersButTakesPastedOnes) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"", {.digitsOnly = true});
  tk::CreateEdit(ControlId{2}, {10, 40, 100, 24}, u"");
  tk::SetActiveControl(ControlId{1});
  // Of "4a2-", the letter and the minus are dropped, leaving "42".
  TypeCharacters(Hwnd(ControlId{1}), L"4a2-");
  EXPECT_EQ(TextOf(ControlId{1}), u"42");

  ASSERT_TRUE(tk::SetClipboardText(u"x9", tk::ClipboardPrivacy::Ordinary));
  ::SendMessageW(Hwnd(ControlId{1}), WM_PASTE, 0, 0);
  // The pasted "x9" lands at the caret after "42", letter included, because the filter only looks
  // at WM_CHAR.
  EXPECT_EQ(TextOf(ControlId{1}), u"42x9");

  tk::SetActiveControl(ControlId{2});
  // The same keys into a field without digitsOnly keep all four characters.
  TypeCharacters(Hwnd(ControlId{2}), L"4a2-");
  EXPECT_EQ(TextOf(ControlId{2}), u"4a2-");
}

TEST_F(NativeControls, ReadOnlyFieldTakesNeitherTypingNorPasting) {
  tk::CreateEdit(ControlId{1}, {10, 10, 100, 24}, u"kept", {.readOnly = true});
  tk::SetActiveControl(ControlId{1});
  TypeCharacters(Hwnd(ControlId{1}), L"ab");
  ASSERT_TRUE(tk::SetClipboardText(u"x9", tk::ClipboardPrivacy::Ordinary));
  ::SendMessageW(Hwnd(ControlId{1}), WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(ControlId{1}), u"kept");
}

TEST_F(NativeControls, LabelsLetPressesThroughAndImageViewsTakeThem) {
  tk::CreateLabel(ControlId{1}, {10, 10, 100, 20}, u"Titel & mehr", {.centerVertically = true});
  tk::CreateImageView(ControlId{2}, {10, 40, 26, 30}, 0);
  // Screen point 120,120; with the borderless window's client at 100,100 this is client 20,20,
  // inside the label's 10..110 by 10..30.
  LPARAM inside = MAKELPARAM(120, 120);
  EXPECT_EQ(::SendMessageW(Hwnd(ControlId{1}), WM_NCHITTEST, 0, inside), HTTRANSPARENT);
  // The image view needs SS_NOTIFY to report clicks; the label must lack it.
  EXPECT_NE(::GetWindowLongW(Hwnd(ControlId{2}), GWL_STYLE) & SS_NOTIFY, 0);
  EXPECT_EQ(::GetWindowLongW(Hwnd(ControlId{1}), GWL_STYLE) & SS_NOTIFY, 0);
}

TEST_F(NativeControls, DropShadowReplacesTheClassStyleOfThatWindowOnly) {
  tk::OpenWindow(tk::WindowId{1}, {0, 0, 50, 50}, u"other", {.borderless = true});
  HWND other = tk::win32::ToHwnd(tk::WindowHandle(tk::WindowId{1}));
  // The class style is compared exactly, so the starting value is CS_DBLCLKS alone.
  EXPECT_EQ(::GetClassLongW(WindowHwnd(), GCL_STYLE), DWORD(CS_DBLCLKS));

  tk::SetDropShadowClassStyle(kWindow);
  EXPECT_EQ(::GetClassLongW(WindowHwnd(), GCL_STYLE), DWORD(CS_DROPSHADOW));
  // The other window keeping CS_DBLCLKS shows the two windows do not share a class, since class
  // styles belong to the class.
  EXPECT_EQ(::GetClassLongW(other, GCL_STYLE), DWORD(CS_DBLCLKS));
}

TEST_F(NativeControls, BorderlessWindowIsAPlainPopUpWithClientAndOuterSizeAlike) {
  LONG style = ::GetWindowLongW(WindowHwnd(), GWL_STYLE);
  // Once visibility and sibling clipping are masked off, only WS_POPUP may remain: no caption,
  // frame or system menu.
  EXPECT_EQ(style & ~(WS_VISIBLE | WS_CLIPSIBLINGS), WS_POPUP);
  EXPECT_EQ(::GetWindowLongW(WindowHwnd(), GWL_EXSTYLE) & ~WS_EX_APPWINDOW, 0);
  RECT outer{};
  ::GetWindowRect(WindowHwnd(), &outer);
  EXPECT_EQ(tk::WindowClientSize(kWindow), (tk::Size{400, 300}));
  // An outer width equal to the 400 client width means no frame is added.
  EXPECT_EQ(outer.right - outer.left, 400);
  EXPECT_EQ(tk::WindowPosition(kWindow), (tk::Point{100, 100}));
}

TEST_F(NativeControls, CenterEditVerticallyUsesTheFieldsRealFont) {
  tk::FontHandle font = tk::LoadFont(tk::FontId{1}, u"Segoe Ui", 12, tk::kFontProofQuality);
  ASSERT_NE(font, 0);
  tk::CreateEdit(ControlId{1}, {1, 1, 583, 53}, u"Verwendung, Hinweis eingeben",
                 {.multiLine = true, .centered = true});
  tk::SetControlFont(ControlId{1}, font);
  int lineHeight = tk::MeasureText(font, u"ABC").height;
  ASSERT_GT(lineHeight, 0);

  // The format rectangle is read back after the centring, so it shows what the edit itself holds.
  app::CenterEditVertically(ControlId{1});
  RECT format{};
  ::SendMessageW(Hwnd(ControlId{1}), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  // Integer division rounds down: a line height of 16 gives (53 - 16) / 2 = 18.
  EXPECT_EQ(format.top, (53 - lineHeight) / 2);
  // The edit control trims the bottom to whole lines; it never reaches above the text block.
  EXPECT_GE(format.bottom, format.top + lineHeight);
  EXPECT_LE(format.bottom, format.top + lineHeight + 4);
}

}  // namespace
}  // namespace kennwerk_test

// The platform seam: everything a platform (headless, win32, gtk) provides, and the few entry
// points through which it reports native input to the toolkit core.
//
// A platform only maps native things. Every rule the program relies on (handler order, dropped
// events, timer coalescing, Tab order, the container stack, canvas enter/leave/click, object
// lifetimes, drawing) lives in the core above this header, so that it is written and tested once.
// Nothing above toolkit/platform/ includes a native header; see toolkit/platform/README.md.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/core/accessible_types.h"
#include "toolkit/core/color.h"
#include "toolkit/core/control_options.h"
#include "toolkit/core/desktop_settings.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"
#include "toolkit/core/keys.h"
#include "toolkit/core/pixels.h"
#include "toolkit/core/window_messages.h"
#include "toolkit/draw/font_flags.h"
#include "toolkit/services/service_types.h"

namespace tk::platform {

// Lifetime. Init brings up the system facilities (COM, common controls, the display's DPI, the
// program icon and the arrow cursor); Shutdown releases them. The screen's size is in the layout
// units of the windows opened on it now (see the zoom below); the DPI is the one fonts are made
// for.
void Init();
void Shutdown();
[[noreturn]] void ExitProcess(int code);
Size ScreenSize();
int ScreenDpi();

// Zoom (toolkit/core/zoom.h). Every rectangle, position and size across this seam is in layout
// units, the program's 96-DPI pixels, except canvas pictures and glyph drawing, which are in the
// window's device pixels. A platform shows each window at its zoom and places native children by
// the mapped edges of their rectangles; it reports a change of a window's zoom (another monitor,
// another text size) through core::OnZoomChange.
double WindowZoom(Handle window);

// Top-level windows: a class of its own each (double-click style, icon 1, arrow cursor).
struct TopLevelDesc {
  Rect rect;
  std::u16string_view title;
  bool borderless = false;
  bool visible = true;
};
Handle CreateTopLevel(const TopLevelDesc& desc);
void SetTopLevelColor(Handle window, Color color);
void ShowTopLevel(Handle window);  // normal state, activated
void MinimizeTopLevel(Handle window);
void SetDropShadowClassStyle(Handle window);
Point TopLevelPosition(Handle window);
Point PointerInClient(Handle window);  // -1 for a coordinate outside the client area
void BeginWindowDrag(Handle window);   // returns when the system's move loop ends

// Stock controls, created as children of a window or container handle.
Handle CreateLabel(Handle parent, Rect rect, std::u16string_view text, LabelOptions options);
Handle CreateEdit(Handle parent, Rect rect, std::u16string_view text, EditOptions options);
Handle CreateContainer(Handle parent, Rect rect);
Handle CreateCanvas(Handle parent, Rect rect);
Handle CreateImageView(Handle parent, Rect rect);
// Destroys a top-level window and every native child of it.
void Destroy(Handle native);

std::u16string GetText(Handle control);
void SetText(Handle control, std::u16string_view text);
void SetFont(Handle control, FontHandle font);
void SetColor(Handle control, int colorType, Color color);  // kColorFront or kColorBack
void Move(Handle control, Rect rect);
void SetEnabled(Handle control, bool enabled);
void SetVisible(Handle control, bool visible);
// Gives the focus; the platform reports losses and gains through core::OnFocusChange before
// this returns. Given a top-level window, the window itself takes it and no control has it.
void Focus(Handle control);
int EditLineCount(Handle edit);
void SetEditRect(Handle edit, Rect rect);
Size ClientSize(Handle control);
void SetImageViewPicture(Handle view, const Image* image);  // nullptr shows nothing
// The picture, of the device pixels the canvas covers, is the toolkit's and stays where it is,
// changed only by the toolkit, until the canvas is presented again or destroyed: a platform may
// read it whenever it draws.
void PresentCanvas(Handle canvas, const PixelBuffer& picture);
void CapturePointer(Handle canvas, bool capture);

// Timers and the message wait.
void StartTimer(Handle window, int timer, int periodMs);
void StopTimer(Handle window, int timer);
// Blocks for the next system message, dispatches it and returns its number. A key pressed in one
// of the toolkit's windows goes to core::OnKeyDown first, the window's keyboard table, and reaches
// the focused control only when the table does not take it.
int WaitAndDispatch();

// Fonts and glyphs. height is negative for a character height, as CreateFontW takes it.
// (Names avoid the Win32 A/W macros, since the win32 platform includes both headers.)
FontHandle CreateNativeFont(std::u16string_view face, int height, int flags);
void DeleteNativeFont(FontHandle font);
FontHandle DefaultGuiFont();
// The extent of a text in the font grown by the zoom, in device pixels (layout units at zoom 1).
Size MeasureText(FontHandle font, std::u16string_view text, double zoom);
// Draws the glyphs only (no background) in the font grown by the zoom, clipped to the buffer,
// top-left corner at origin (all in device pixels).
void DrawGlyphs(PixelBuffer& buffer, FontHandle font, Point origin, std::u16string_view text,
                Color color, double zoom);

bool DecodePng(std::span<const std::uint8_t> png, Image& out);

// Services.
bool SetClipboardText(std::u16string_view text, bool sensitive);
struct SaveDialogSpec {
  std::u16string_view title;
  std::u16string_view folder;
  std::u16string_view fileName;
  std::u16string_view filterDisplay;
  std::u16string_view filterPattern;
};
std::u16string ShowSaveDialog(Handle owner, const SaveDialogSpec& spec);
MessageAnswer ShowMessageBox(Handle owner, std::u16string_view title, std::u16string_view text,
                             MessageButtons buttons);
std::u16string DocumentsFolder();
char16_t PathSeparator();

std::int64_t FileSize(std::u16string_view path);
// 0 on failure, and error says why.
Handle OpenNativeFile(std::u16string_view path, FileMode mode, FileError& error);
// The whole file, a plain one of kWholeFileReadLimit bytes at most.
std::optional<std::string> ReadNativeFile(std::u16string_view path);
bool WriteNativeFile(Handle file, std::string_view bytes);
bool FlushNativeFile(Handle file);
bool CloseNativeFile(Handle file);
bool MoveFileOver(std::u16string_view replacement, std::u16string_view target);
// The file a path leads to through symbolic links (the path itself when it is none); none when
// the links cannot be followed.
std::optional<std::u16string> FollowLinks(std::u16string_view path);
bool RemoveNativeFile(std::u16string_view path);

LocalDateTime LocalTime();
bool RandomBytes(std::span<std::uint8_t> bytes);

// Accessibility. The core keeps each control's role and name; a platform reads them, with the
// states and the range, through core::DescribeAccessible whenever a screen reader asks.
// Told once a control's role and name have been set.
void AccessibleChanged(Handle control);
// Speaks `text` from a Status label, which reads as it from now on (its name in the core's
// description), where the platform has a way.
void Announce(Handle source, std::u16string_view text);
// Told when a control with a role reads as enabled or not anew without a change of its own: a
// requester opened over its window, or the last one closed.
void AccessibleStatesChanged(Handle control);

// The desktop's accessibility settings: high contrast with the system's colours, and animations.
// Read as the toolkit starts and after each core::OnDesktopChange. A platform that keeps system
// colours of its own for the colours the program leaves unset has them follow these.
DesktopSettings ReadDesktopSettings();

}  // namespace tk::platform

// What the platform calls to report native input. Each runs the bound handlers synchronously.
namespace tk::core {

enum class PointerInput { Move, Leave, LeftDown, LeftUp, RightDown, RightUp };

// Raw pointer input over a canvas, in canvas coordinates (while captured, also outside it). The
// core turns it into enter, move, leave, down, up and click, and captures the pointer on a left
// press.
void OnCanvasPointer(Handle canvas, PointerInput input, Point position);
void OnFocusChange(Handle control, bool gained);
void OnEditChange(Handle edit);
void OnTimer(Handle window, int timer);
void OnCloseRequest(Handle window);
// The window's zoom changed: each of its canvases gets a blank picture of its new device size
// and is painted again by the painter RepaintCanvas was last given (at once, or as the window is
// first shown).
void OnZoomChange(Handle window);
// Runs the window callback of the window that owns `target` (the window itself or a container);
// returns ContinueDefault when there is none.
std::intptr_t OnWindowMessage(Handle target, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam);
// A key pressed while `focused` (0 or the window itself: no control) has the focus in `window`,
// before the control sees it: the window's keyboard table (Tab and Shift+Tab, the program's
// shortcuts). True when the table took the key, which must then not reach the control. A platform
// hands it the keys also while no control has the focus. Alt+F4 and other system keys are not in
// it.
bool OnKeyDown(Handle window, Handle focused, KeyChord key);
// True while the program itself sets a control's text or state (events are then dropped).
bool IsMuted();

// A control as a screen reader reads it. Enabled and shown count every container around it, and
// nothing in a window behind an open requester is enabled.
struct AccessibleDescription {
  AccessibleRole role = AccessibleRole::None;  // None also for a handle that names no control
  std::u16string name;                         // empty: the platform's own reading
  bool enabled = false;
  bool shown = false;
  std::optional<AccessibleRange> range;
  std::optional<KeyChord> shortcut;  // a push button's keyboard shortcut
};
AccessibleDescription DescribeAccessible(Handle control);
// The default action of an assistive technology: on a push button that is enabled and shown, and
// not behind a requester, the events of a left press and release over its middle, through
// OnCanvasPointer. False otherwise, with nothing raised.
bool OnAccessiblePress(Handle control);

// The desktop's settings may have changed (a theme, the system's colours, animations): the core
// reads them again and, if they differ, runs the program's handler before this returns.
void OnDesktopChange();

}  // namespace tk::core

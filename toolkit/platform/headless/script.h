// The test script of the headless platform: what a test does instead of a user, and what it reads
// back instead of looking at the screen.
//
// A test opens a Session (the platform reset to its defaults, then InitToolkit; ShutdownToolkit at
// the end) and drives the program through these calls. Input is dispatched synchronously: when a
// call such as Click returns, the handlers of the events it raised have run and those events are
// queued for WaitEvent. Time is virtual: it moves only through Advance and Stall.
//
// A script that asks for something nobody scripted (a requester without an answer, a wait of the
// program's event loop with no step left) throws ScriptError with a message that says so, which
// fails the test instead of hanging it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/accessible_types.h"
#include "toolkit/core/desktop_settings.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/ids.h"
#include "toolkit/core/keys.h"
#include "toolkit/core/pixels.h"
#include "toolkit/services/service_types.h"

namespace tk::headless {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  Size screen{1920, 1080};    // in device pixels
  int dpi = 96;               // read once by InitToolkit
  double zoom = 1;            // of every window opened
  DesktopSettings desktop{};  // what the desktop asks for as the toolkit starts
};

class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();  // shuts the toolkit down unless the test already did
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

// Back to the defaults: no native objects, time 0, nothing scripted, no failure switched on.
void ResetPlatform();

// Screen. The DPI is read by InitToolkit, so set it before (or use SessionOptions).
void SetScreenSize(Size size);
void SetScreenDpi(int dpi);
// The zoom of the windows opened from now on, as a screen with that scale and text size gives.
void SetZoom(double zoom);
// The window goes to a screen of another zoom: the toolkit hears of it as it would from a system.
void SetWindowZoom(WindowId window, double zoom);

// The desktop's settings (high contrast with the system's colours, animations). Setting them
// while the toolkit runs reports the change, as a desktop does, before this returns. The system's
// colours are also what the screenshot shows where the program set none.
void SetDesktopSettings(const DesktopSettings& settings);

// Pointer, in a window's client area in device pixels (at zoom 1 the layout's pixels). Moves
// reach canvases as enter, move and leave; while a canvas holds the pointer (after a left press
// on it) every move and the release go to it.
void MovePointer(WindowId window, Point client);
void PressLeft();
void ReleaseLeft();
void Click(WindowId window, Point client);  // move, press, release

// Keyboard, into the focused control. Typing goes in character by character at the end of the
// text, each character one change; '\n' is the Enter key. A paste goes in as one change. Every
// key goes to the window's keyboard table first (Tab, Shift+Tab, the program's shortcuts), and
// what the table takes is not typed. PressKey is a key with its modifiers that types nothing.
void Type(std::u16string_view text);
void Paste(std::u16string_view text);
void PressKey(KeyChord key);
void PressTab();
void PressShiftTab();
void RequestClose(WindowId window);  // the system asks the window to close (WM_CLOSE)

// Virtual clock, in milliseconds since the reset. Advance fires due timers in order of their due
// time, one tick per due period, each after the previous handler returned (a 2 ms timer advanced
// by 10 ms ticks 5 times). Stall moves the clock without dispatching, as a busy handler would; the
// next Advance then gives one tick for all the periods that passed.
void Advance(int ms);
void Stall(int ms);
std::int64_t Now();

// Requesters: each answer serves the next requester of its kind; whileOpen runs while it is open.
void AnswerSaveDialog(std::u16string path, std::function<void()> whileOpen = {});
void CancelSaveDialog(std::function<void()> whileOpen = {});
void AnswerMessageBox(MessageAnswer answer, std::function<void()> whileOpen = {});

struct RequesterShown {
  enum class Kind { SaveDialog, MessageBox };
  Kind kind = Kind::MessageBox;
  std::u16string title{};
  std::u16string text{};  // message boxes
  MessageButtons buttons = MessageButtons::Ok;
  std::u16string folder{};  // save dialogs
  std::u16string fileName{};
  std::u16string filterDisplay{};
  std::u16string filterPattern{};
};
const std::vector<RequesterShown>& RequestersShown();
void SetDocumentsFolder(std::u16string folder);

// Clipboard.
std::u16string ClipboardText();
bool ClipboardIsSensitive();
void FailNextClipboardSet();

// Files are real files on the local disk; these make the platform report failure. A failed write,
// flush or close does nothing else; a failed close still closes the file.
// The next open of that mode (or any) fails, saying `error`.
void FailNextOpen(std::optional<FileMode> mode = {}, FileError error = FileError::Other);
void FailWrite(int n);  // the n-th write from now (1: the next one)
void FailNextFlush();
void FailNextClose();
void FailNextReplace();
void FailNextFolderSync();  // the sync of the folder after the next replace, which does happen
void FailNextRead();
// Every open that would create a file fails with AccessDenied, as in a folder that takes no new
// file.
void RefuseNewFiles();
// As on Windows, a replace fails when the target is held open (by this program or another) or is
// read-only (no write permission for its owner).

// Random bytes and local time.
void SetRandomFailing(bool failing);
void SetLocalTime(LocalDateTime time);  // then moves on with the virtual clock

// What the screen would show.
struct WindowFacts {
  Point position{};
  Size clientSize{};
  std::u16string title{};
  bool borderless = false;
  bool visible = false;
  bool minimised = false;
  bool dropShadowClassStyle = false;
  int dragsStarted = 0;
};
WindowFacts FactsOf(WindowId window);
ControlId FocusedControl();  // {kAnyNumber} when no control has the focus
std::optional<Rect> FormattingRect(ControlId edit);
// A canvas's picture as last presented, and how often it was presented.
PixelBuffer CanvasPicture(ControlId canvas);
int CanvasPresentations(ControlId canvas);
// The device pixels a control covers in its window's client area, as the screen shows it.
Rect ScreenRect(ControlId control);

// What a screen reader reads of a control: the role and name the platform was told, the states
// and range as it asks for them now.
struct AccessibleFacts {
  AccessibleRole role = AccessibleRole::None;
  std::u16string name{};
  bool enabled = false;
  bool shown = false;
  std::optional<AccessibleRange> range{};
};
AccessibleFacts AccessibleOf(ControlId control);
// A screen reader's default action on the control; false when the control has none now.
bool PressAccessible(ControlId control);
struct Announcement {
  ControlId source{};
  std::u16string text{};
  bool operator==(const Announcement&) const = default;
};
// Every text announced since the reset, in order.
std::vector<Announcement> Announcements();
// Every control whose states the platform was told to read anew since the reset, in order.
std::vector<ControlId> AccessibleStateChanges();

// The whole client area of a window in device pixels, composed: the window colour, then every
// visible control (backgrounds, texts in their fonts and colours, canvas pictures, image views),
// clipped to its parent.
PixelBuffer Screenshot(WindowId window);
// PNG bytes in memory (empty when the picture has no area or cannot be encoded), or a file.
std::vector<std::uint8_t> EncodePng(const PixelBuffer& picture);
bool WritePng(const PixelBuffer& picture, const std::string& path);

// Input for the program's own event loop: each wait of the platform runs the next step as one
// system message (message number kScriptMessage). A wait with no step left throws ScriptError.
inline constexpr int kScriptMessage = 0x8001;
void QueueStep(std::function<void()> step);
std::size_t PendingSteps();

}  // namespace tk::headless

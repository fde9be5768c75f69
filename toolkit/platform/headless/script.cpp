// The script's session and what it reads back of windows and controls.
#include "toolkit/platform/headless/script.h"

#include "toolkit/core/controls.h"
#include "toolkit/core/toolkit.h"
#include "toolkit/core/window.h"
#include "toolkit/platform/headless/world.h"

namespace tk::headless {
namespace {

const NativeObject* NativeOfControl(ControlId id) {
  return FindNative(ControlHandle(id));
}

}  // namespace

// The order matters: any toolkit still running is shut down before the world is reset, and the DPI
// is set before InitToolkit, which reads it only once. The desktop settings are assigned directly
// instead of through SetDesktopSettings, so no change is reported before the toolkit starts.
Session::Session(SessionOptions options) {
  ShutdownToolkit();
  ResetPlatform();
  SetScreenSize(options.screen);
  SetScreenDpi(options.dpi);
  SetZoom(options.zoom);
  TheWorld().desktop = options.desktop;
  InitToolkit();
}

Session::~Session() {
  ShutdownToolkit();
}

WindowFacts FactsOf(WindowId window) {
  const NativeObject* object = FindNative(WindowHandle(window));
  // A window with no native object gives default facts: invisible, at the origin, with no size.
  if (!object)
    return {};
  return {.position = {object->rect.x, object->rect.y},
          .clientSize = {object->rect.width, object->rect.height},
          .title = object->text,
          .borderless = object->borderless,
          .visible = object->visible,
          .minimised = object->minimised,
          .dropShadowClassStyle = object->dropShadow,
          .dragsStarted = object->dragsStarted};
}

ControlId FocusedControl() {
  Handle focused = TheWorld().focused;
  ControlId found;
  // A focus of 0 matches no control, so `found` keeps its default value. The callback returns true
  // only on the control whose handle has the focus.
  ForEachControl([&](GadgetObject& control) {
    if (focused == 0 || control.handle != focused)
      return false;
    found = control.number;
    return true;
  });
  return found;
}

std::optional<Rect> FormattingRect(ControlId edit) {
  const NativeObject* object = NativeOfControl(edit);
  return object ? object->formattingRect : std::nullopt;
}

PixelBuffer CanvasPicture(ControlId canvas) {
  const NativeObject* object = NativeOfControl(canvas);
  return object ? object->picture : PixelBuffer{};
}

int CanvasPresentations(ControlId canvas) {
  const NativeObject* object = NativeOfControl(canvas);
  return object ? object->presentations : 0;
}

Rect ScreenRect(ControlId control) {
  return DeviceRectOf(ControlHandle(control));
}

}  // namespace tk::headless

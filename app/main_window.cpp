#include "app/main_window.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "app/chrome.h"
#include "app/palette.h"
#include "flat/flat_button.h"
#include "flat/flat_progress.h"
#include "password/account_info.h"
#include "password/copy_overlay.h"
#include "password/length_rules.h"
#include "password/reveal.h"
#include "password/window_ids.h"
#include "resources/logo_picture.h"
#include "toolkit/core/accessibility.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/events.h"
#include "toolkit/core/keyboard.h"
#include "toolkit/core/window.h"
#include "toolkit/draw/fonts.h"
#include "toolkit/draw/images.h"

namespace app {
namespace {

using namespace password;

// A container that is open from its creation until the end of the scope. A container that
// could not be created was never opened, so it closes nothing: otherwise the enclosing one
// would be closed early and the rest of the layout would land in the wrong parent.
class OpenPanel {
 public:
  OpenPanel(tk::ControlId id, tk::Rect rect) : opened_(tk::CreateContainer(id, rect) != 0) {
    ColorControl(id);
  }
  OpenPanel(const OpenPanel&) = delete;
  OpenPanel& operator=(const OpenPanel&) = delete;
  ~OpenPanel() {
    if (opened_) {
      tk::CloseContainer();
    }
  }

 private:
  bool opened_;
};

void SetFont(tk::ControlId id, tk::FontId font) {
  tk::SetControlFont(id, tk::FontHandleOf(font));
}

// A screen reader reads the caption, or `spokenName` where the caption is only a picture.
void CreateButton(tk::ControlId id, tk::Rect rect, std::u16string_view caption, tk::FontId font,
                  std::u16string_view spokenName = {}) {
  flat::CreateFlatButton(id, rect, caption, 0);
  ColorControl(id);
  SetFont(id, font);
  tk::SetAccessible(id, tk::AccessibleRole::PushButton, spokenName.empty() ? caption : spokenName);
}

void CreateBar(tk::ControlId id, tk::Rect rect, std::u16string_view spokenName) {
  flat::FlatProgressBar(id, rect, 0, 100, 0);
  ColorControl(id);
  tk::SetAccessible(id, tk::AccessibleRole::ProgressBar, spokenName);
}

constexpr tk::LabelOptions kCentredBothWays{.centerVertically = true, .centerHorizontally = true};

// The stored picture is 18 x 22 already; scaling to that size makes the view's size certain
// (and keeps the sharper drawings a zoomed window shows).
void CreateLogo() {
  tk::CatchPngImage(LogoPicture, resources::LogoPicturePng());
  for (std::span<const std::uint8_t> png : resources::SharperLogoPicturePngs()) {
    tk::AddSharperPng(LogoPicture, png);
  }
  tk::CreateImageView(LogoImage, {10, 5, 26, 30}, tk::ImageHandleOf(LogoPicture));
  tk::ResizeImage(LogoPicture, 18, 22);
  tk::SetControlState(LogoImage, tk::ImageHandleOf(LogoPicture));
  tk::SetAccessible(LogoImage, tk::AccessibleRole::Graphic, u"Kennwerk");
}

void CreateTitle() {
  tk::CreateLabel(TitleLabel, {40, 1, 250, 31}, u"Kennwerk v1-03-2018", {.centerVertically = true});
  ColorControl(TitleLabel);
  SetFont(TitleLabel, TitleFont);
}

void CreateLengthEntry() {
  tk::CreateLabel(LengthCaption, {449, 55, 105, 18}, u"Anzahl eingeben", kCentredBothWays);
  ColorControl(LengthCaption);
  SetFont(LengthCaption, CaptionFont);

  OpenPanel panel(LengthPanel, {449, 79, 105, 35});
  tk::CreateEdit(LengthField, {1, 1, 103, 33}, u"20", {.digitsOnly = true, .centered = true});
  SetFont(LengthField, LengthFont);
  tk::SetAccessible(LengthField, tk::AccessibleRole::Text, u"Anzahl eingeben");
}

void CreatePasswordDisplay() {
  OpenPanel panel(PasswordPanel, {71, 160, 585, 55});
  tk::CreateEdit(PasswordField, {0, 0, 587, 53}, u"",
                 {.readOnly = true, .centered = true, .sensitiveCopies = true});
  ColorControl(PasswordField);
  SetFont(PasswordField, PasswordFont);
  tk::SetAccessible(PasswordField, tk::AccessibleRole::Text, u"Passwort");
  CreateBar(RevealProgress, {0, 52, 585, 3}, u"Fortschritt der Passworterzeugung");
}

void CreateStatusLine() {
  tk::CreateLabel(StatusLabel, {71, 220, 585, 20}, u"", kCentredBothWays);
  SetFont(StatusLabel, CaptionFont);
  ColorControl(StatusLabel);
  tk::SetAccessible(StatusLabel, tk::AccessibleRole::Status, u"");
}

// Font and colours go first: the vertical centring measures the field's current font.
void CreateAccountEntry(tk::ControlId panelId, tk::Rect panelRect, tk::ControlId field,
                        std::u16string_view placeholder, std::u16string_view spokenName) {
  OpenPanel panel(panelId, panelRect);
  tk::CreateEdit(field, {1, 1, 583, 53}, placeholder, {.multiLine = true, .centered = true});
  SetFont(field, TitleFont);
  ColorControl(field);
  CenterEditVertically(field);
  tk::SetAccessible(field, tk::AccessibleRole::Text, spokenName);
}

void CreateResultButton(tk::ControlId id, tk::Rect rect, std::u16string_view caption) {
  CreateButton(id, rect, caption, CaptionFont);
  tk::DisableControl(id, true);
}

void CreateOverlay() {
  OpenPanel overlay(CopiedOverlay, {0, 0, 728, 582});
  tk::CreateLabel(CopiedLabel, {0, 0, 728, 552}, u"Passwort wurde in die Zwischenablage kopiert",
                  kCentredBothWays);
  ColorControl(CopiedLabel);
  SetFont(CopiedLabel, ButtonFont);
  tk::SetAccessible(CopiedLabel, tk::AccessibleRole::Status, u"");
  CreateBar(CopiedProgress, {150, 309, 425, 1}, u"Fortschritt der Bestätigung");
}

void CreateClientArea() {
  OpenPanel client(ClientPanel, {1, 33, 728, 581});
  CreateButton(GenerateButton, {174, 55, 265, 60}, u"generiere Passwort", ButtonFont);
  CreateLengthEntry();
  CreatePasswordDisplay();
  CreateStatusLine();
  CreateAccountEntry(UsagePanel, {71, 280, 585, 55}, UsageField, UsagePlaceholder,
                     u"Verwendung, Hinweis");
  CreateAccountEntry(AccountPanel, {71, 370, 585, 55}, AccountField, AccountPlaceholder,
                     u"Benutzername, Account");
  CreateResultButton(CopyButton, {71, 470, 260, 50}, u"Passwort in Zwischenablage kopieren");
  CreateResultButton(SaveButton, {393, 470, 260, 50}, u"Passwort Informationen speichern");
  CreateOverlay();
}

void CreateWindowButtons() {
  CreateCloseBox();
  tk::BindControlEvent(CloseBox, CloseBoxEvents);
  tk::SetAccessible(CloseBox, tk::AccessibleRole::PushButton, u"Schließen");

  OpenPanel panel(MinimizePanel, {640, 3, 32, 30});
  // 15 rows above the panel: only the lower 30 of its 45 rows show, with the caption laid out in
  // the full height.
  CreateButton(MinimizeButton, {0, -15, 32, 45}, u"__", MinimizeFont, u"Minimieren");
  tk::BindControlEvent(MinimizeButton, MinimizeMainWindow, tk::EventType::Click);
}

// The workflow's handlers run before the kit's own FlatButtonEvents, which the creators bound
// first (later-bound runs first).
void BindWorkflowHandlers() {
  tk::BindControlEvent(AccountField, AccountFieldEvents);
  tk::BindControlEvent(UsageField, AccountFieldEvents);
  tk::BindControlEvent(GenerateButton, GenerateButtonEvents);
  tk::BindControlEvent(CopyButton, CopyButtonEvents);
  tk::BindControlEvent(SaveButton, SaveAccountInfo, tk::EventType::Click);
  tk::BindControlEvent(LengthField, LengthFieldEvents);
}

// The keyboard's way to the actions: each key presses its button as a click would. Enter reaches
// generate from the length field only, where a line break means nothing.
void AddShortcuts() {
  tk::AddKeyboardShortcut(
      MainWindow,
      {.chord = {.key = tk::Key::Enter}, .button = GenerateButton, .focusIn = LengthField});
  tk::AddKeyboardShortcut(
      MainWindow,
      {.chord = {.key = tk::Key::Letter, .letter = 'S', .control = true}, .button = SaveButton});
  tk::AddKeyboardShortcut(
      MainWindow, {.chord = {.key = tk::Key::Letter, .letter = 'C', .control = true, .shift = true},
                   .button = CopyButton});
}

}  // namespace

void OpenMainWindow() {
  tk::OpenWindow(MainWindow, {0, 0, kMainWindowSize.width, kMainWindowSize.height}, u"Kennwerk",
                 {.borderless = true, .invisible = true, .screenCentered = true});
}

int BuildMainWindow() {
  CreateLogo();
  CreateTitle();
  CreateClientArea();
  CreateWindowButtons();
  tk::HideControl(CopiedOverlay, true);
  BindWorkflowHandlers();
  AddShortcuts();
  return 0;
}

}  // namespace app

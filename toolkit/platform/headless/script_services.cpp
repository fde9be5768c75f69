// The script's side of the platform services: screen, desktop settings, clock of local time,
// random source, files, clipboard and requesters.
#include "toolkit/core/window.h"
#include "toolkit/platform.h"
#include "toolkit/platform/headless/script.h"
#include "toolkit/platform/headless/world.h"

namespace tk::headless {

// Closes every file descriptor the world holds, then puts all of its state back to the defaults.
// Scripted answers, failure switches and native objects are dropped with it.
void ResetPlatform() {
  ResetWorld();
}

void SetScreenSize(Size size) {
  TheWorld().screen = size;
}

void SetScreenDpi(int dpi) {
  TheWorld().dpi = dpi;
}

void SetZoom(double zoom) {
  TheWorld().zoom = zoom;
}

// When the handle finds no native object, nothing changes and the core is told of no zoom change.
void SetWindowZoom(WindowId window, double zoom) {
  Handle handle = WindowHandle(window);
  if (NativeObject* object = FindNative(handle)) {
    object->zoom = zoom;
    core::OnZoomChange(handle);
  }
}

// The settings are stored before the core is told, so its change handler reads the new ones.
void SetDesktopSettings(const DesktopSettings& settings) {
  TheWorld().desktop = settings;
  core::OnDesktopChange();
}

void SetRandomFailing(bool failing) {
  TheWorld().randomFailing = failing;
}

// The virtual clock's reading is kept beside the local time, tying the setting to a moment of the
// virtual clock.
void SetLocalTime(LocalDateTime time) {
  TheWorld().localTime = time;
  TheWorld().localTimeSetAt = TheWorld().now;
}

// Failures queue up, and each one fails the first later open it matches; a mode of nullopt matches
// any open. Entries are searched in the order they were queued, so two calls fail two opens.
void FailNextOpen(std::optional<FileMode> mode, FileError error) {
  TheWorld().fileFailures.opens.push_back({mode, error});
}

// Overwrites any earlier countdown, where the switches below add one more failure per call.
void FailWrite(int n) {
  TheWorld().fileFailures.writeCountdown = n;
}

void FailNextFlush() {
  ++TheWorld().fileFailures.flushes;
}

void FailNextClose() {
  ++TheWorld().fileFailures.closes;
}

void FailNextReplace() {
  ++TheWorld().fileFailures.replaces;
}

void FailNextFolderSync() {
  ++TheWorld().fileFailures.folderSyncs;
}

void FailNextRead() {
  ++TheWorld().fileFailures.reads;
}

// Nothing here turns it off again except ResetPlatform. Until then, any open that would create a
// file fails with AccessDenied: CreateNew, or CreateOrTruncate on a missing path.
void RefuseNewFiles() {
  TheWorld().fileFailures.refuseNewFiles = true;
}

std::u16string ClipboardText() {
  return TheWorld().clipboard;
}

bool ClipboardIsSensitive() {
  return TheWorld().clipboardSensitive;
}

void FailNextClipboardSet() {
  TheWorld().failNextClipboardSet = true;
}

// Shares one queue with CancelSaveDialog, so save dialogs take answers in the order they were
// given; a nullopt path stands for a cancel.
void AnswerSaveDialog(std::u16string path, std::function<void()> whileOpen) {
  TheWorld().saveAnswers.push_back({std::move(path), std::move(whileOpen)});
}

void CancelSaveDialog(std::function<void()> whileOpen) {
  TheWorld().saveAnswers.push_back({std::nullopt, std::move(whileOpen)});
}

void AnswerMessageBox(MessageAnswer answer, std::function<void()> whileOpen) {
  TheWorld().messageAnswers.push_back({answer, std::move(whileOpen)});
}

// The reference is to the world's own vector, so it also sees requesters shown later, and
// ResetPlatform empties it.
const std::vector<RequesterShown>& RequestersShown() {
  return TheWorld().requestersShown;
}

void SetDocumentsFolder(std::u16string folder) {
  TheWorld().documentsFolder = std::move(folder);
}

}  // namespace tk::headless

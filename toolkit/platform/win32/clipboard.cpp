// The clipboard: the text as CF_UNICODETEXT. A sensitive text also carries the three formats
// that keep it out of the clipboard history, the cloud clipboard and clipboard monitors.
//
// Everything to be placed is made before the clipboard is emptied, so a copy that fails for want
// of memory (or of a format number) leaves the earlier content as it was. If placing fails once
// the clipboard is emptied, it is emptied again and the copy reported as failed, so that a password
// never lands there unmarked.
#include <cstring>
#include <utility>
#include <vector>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/win32.h"

namespace tk::platform {
namespace {

using namespace tk::win32;

// Keeps the clipboard open for the life of the guard.
class OpenClipboardGuard {
 public:
  OpenClipboardGuard() : open_(::OpenClipboard(nullptr) != FALSE) {}
  OpenClipboardGuard(const OpenClipboardGuard&) = delete;
  OpenClipboardGuard& operator=(const OpenClipboardGuard&) = delete;
  ~OpenClipboardGuard() {
    if (open_)
      ::CloseClipboard();
  }
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

// One format's data in movable global memory, zeroed, and freed unless the clipboard took it over.
class ClipboardData {
 public:
  ClipboardData(UINT format, std::size_t size)
      : format_(format), memory_(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)) {}
  ClipboardData(ClipboardData&& other) noexcept
      : format_(other.format_), memory_(std::exchange(other.memory_, nullptr)) {}
  ClipboardData& operator=(ClipboardData&&) = delete;
  ClipboardData(const ClipboardData&) = delete;
  ~ClipboardData() {
    if (memory_)
      ::GlobalFree(memory_);
  }

  // Copies the bytes to the start of the memory; false when it was not made or cannot be locked.
  bool Fill(const void* bytes, std::size_t size) {
    void* target = memory_ ? ::GlobalLock(memory_) : nullptr;
    if (!target)
      return false;
    std::memcpy(target, bytes, size);
    ::GlobalUnlock(memory_);
    return true;
  }
  // The clipboard owns the memory once it accepted it.
  bool Place() {
    if (!::SetClipboardData(format_, memory_))
      return false;
    memory_ = nullptr;
    return true;
  }

 private:
  UINT format_;
  HGLOBAL memory_;
};

// The marks first and the text last, in the order they are placed; empty when any could not be
// made. Each mark is a DWORD 0; the text is its own UTF-16 units, copied straight from it (a copy
// through another string would ask for the same memory once more), and a terminating zero.
std::vector<ClipboardData> Prepare(std::u16string_view text, bool sensitive) {
  std::vector<ClipboardData> data;
  if (sensitive) {
    for (const wchar_t* name : {L"ExcludeClipboardContentFromMonitorProcessing",
                                L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
      UINT format = ::RegisterClipboardFormatW(name);
      const DWORD no = 0;
      if (format == 0 || !data.emplace_back(format, sizeof(no)).Fill(&no, sizeof(no)))
        return {};
    }
  }
  const std::size_t bytes = text.size() * sizeof(char16_t);
  if (!data.emplace_back(CF_UNICODETEXT, bytes + sizeof(char16_t)).Fill(text.data(), bytes))
    return {};
  return data;
}

}  // namespace

bool SetClipboardText(std::u16string_view text, bool sensitive) {
  std::vector<ClipboardData> data = Prepare(text, sensitive);
  if (data.empty())
    return false;
  OpenClipboardGuard clipboard;
  if (!clipboard.IsOpen() || !::EmptyClipboard())
    return false;
  for (ClipboardData& one : data) {
    if (!one.Place()) {
      ::EmptyClipboard();
      return false;
    }
  }
  return true;
}

}  // namespace tk::platform

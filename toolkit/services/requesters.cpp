/*
 * Builds the platform's dialog requests from the toolkit's arguments and shows them over the owner
 * window, with a RequesterOver alive while each dialog is open. Message answers are then narrowed
 * to the buttons that were offered.
 */
#include "toolkit/services/requesters.h"

#include "toolkit/core/window.h"
#include "toolkit/platform.h"

namespace tk {

std::u16string SaveFileRequester(WindowId owner, std::u16string_view title,
                                 std::u16string_view defaultPath, std::u16string_view filter) {
  platform::SaveDialogSpec spec{title, u"", defaultPath, filter, u""};
  // The split is at the last separator of either kind: "docs\report.txt" gives the folder "docs"
  // and the name "report.txt". Without a separator, the spec keeps its initial values.
  if (std::size_t cut = defaultPath.find_last_of(u"\\/"); cut != std::u16string_view::npos) {
    spec.folder = defaultPath.substr(0, cut);
    spec.fileName = defaultPath.substr(cut + 1);
  }
  // The first bar splits display from pattern: "Text|*.txt" gives "Text" and "*.txt". Any later
  // bars stay in the pattern.
  if (std::size_t bar = filter.find(u'|'); bar != std::u16string_view::npos) {
    spec.filterDisplay = filter.substr(0, bar);
    spec.filterPattern = filter.substr(bar + 1);
  }
  RequesterOver open(owner);
  return platform::ShowSaveDialog(WindowHandle(owner), spec);
}

MessageAnswer MessageRequester(WindowId owner, std::u16string_view title, std::u16string_view text,
                               MessageButtons buttons) {
  RequesterOver open(owner);
  MessageAnswer answer = platform::ShowMessageBox(WindowHandle(owner), title, text, buttons);
  // With Yes/No, anything but Yes counts as No, and an Ok box always reports Ok.
  if (buttons == MessageButtons::YesNo && answer != MessageAnswer::Yes)
    return MessageAnswer::No;
  if (buttons == MessageButtons::Ok)
    return MessageAnswer::Ok;
  return answer;
}

std::u16string DocumentsFolder() {
  return platform::DocumentsFolder();
}

char16_t PathSeparator() {
  return platform::PathSeparator();
}

}  // namespace tk

// Writing a file so that a failure never leaves the old one changed.
//
// The new content goes into a file of its own beside the target, created anew in the same folder
// under a short temporary name that does not grow with the target's name; it is flushed to the
// disk, closed, and then put in the target's place in one step, which the platform makes lasting
// (the folder synced after the rename, or a move written through) before the save counts as done.
// Whatever fails before that step, the temporary file is removed and an existing target stays as it
// was; a sync that fails after it fails the save with the new content in place. Only where the
// folder refuses new files is the target itself written: its old content is read first, and put
// back if anything after the emptying fails. Any other failure to make the file beside it fails the
// save, and so does a target that is no file (a folder, a pipe, a device) or, written in place, one
// too large to keep.
#pragma once

#include <string_view>

#include "toolkit/services/files.h"

namespace password {

// Writes the whole content into an open file; false when a write failed.
using FileWriter = bool (*)(tk::File& file);

// Failed: not saved, and the old content is kept (unless only the sync after the replace failed).
// OldContentLost: written in place, failed, and the old content could not be put back.
enum class WriteResult { Written, Failed, OldContentLost };

// A symbolic link chosen as the target is followed: the file it leads to gets the content (a new
// file beside that one replaces it), and the link stays a link.
WriteResult WriteWholeFile(std::u16string_view target, FileWriter write);

}  // namespace password

// One save through the whole-file write and nothing else: the program whose system calls the
// files test reads under strace. Takes the target's path; exits with 0 when the save succeeded.
#include "password/whole_file_write.h"
#include "toolkit/platform/gtk/gtk.h"

int main(int argc, char** argv) {
  if (argc != 2)
    return 2;
  const password::WriteResult result = password::WriteWholeFile(
      tk::gtk::FromFilename(argv[1]), [](tk::File& file) { return file.Write("Passwort: x\r\n"); });
  return result == password::WriteResult::Written ? 0 : 1;
}

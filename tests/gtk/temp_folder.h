// A fresh folder under the system's temporary folder, removed with its files at the end.
#pragma once

#include <glib.h>
#include <glib/gstdio.h>

#include <string>

namespace kennwerk_test {

class TempFolder {
 public:
  TempFolder() {
    // g_dir_make_tmp creates the folder with the X's replaced by fresh characters; on failure it
    // gives null, and path_ is left empty.
    gchar* made = g_dir_make_tmp("kennwerk-gtk-XXXXXX", nullptr);
    path_ = made ? made : "";
    g_free(made);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // Entries go first because g_rmdir removes only an empty folder; if the folder cannot be
    // opened, only g_rmdir is tried.
    if (GDir* dir = g_dir_open(path_.c_str(), 0, nullptr)) {
      while (const char* name = g_dir_read_name(dir))
        g_remove(File(name).c_str());
      g_dir_close(dir);
    }
    g_rmdir(path_.c_str());
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Each byte of the path becomes one char16_t, so a path made only of ASCII characters keeps its
  // text.
  std::u16string File16(const std::string& name) const {
    std::string path = File(name);
    return std::u16string(path.begin(), path.end());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace kennwerk_test

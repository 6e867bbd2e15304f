// The names the file dialog lists, and how its cells show them.

#include <utility>

#include "files/file_dialog.h"
#include "platform/directory.h"

namespace varpu {

std::vector<std::string> CollectProgramFiles(const std::string& directory) {
  auto names = platform::ListRegularFiles(directory, kMaxDialogNames);
  SortProgramNames(names);
  return names;
}

void SortProgramNames(std::vector<std::string>& names) {
  // std::string compares its bytes as unsigned characters, as the original did.
  const int count = static_cast<int>(names.size()) - 1;
  for (int i = 0; i < count; ++i)
    for (int j = i; j <= count; ++j)
      if (names[i] > names[j]) std::swap(names[i], names[j]);
}

std::string ShortDisplayName(const std::string& name) {
  std::string shown = platform::DisplayFileName(name);
  if (shown.size() > kDialogCellLength) shown = shown.substr(0, kDialogCellLength - 1) + "~";
  return shown;
}

}  // namespace varpu

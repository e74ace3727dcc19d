// Effect sequences on the "filelist" page: the list that applies a sequence with a click,
// and the load and save commands with their name window.
#include <windows.h>

#include "authoring/core/effect_sequence.h"
#include "authoring/main/main_window.h"
#include "authoring/dialogs/sequence_dialog.h"
#include "common/byte_source.h"
#include "win/system_code_page.h"

namespace px {
namespace {

constexpr const char* kNoPictures = "Picture files amount is 0!";

bool IsPlainSequenceFile(const FolderEntry& e) {
  const std::string ext = UpperExtension(e.name, SystemLeadBytes());
  return ext == ".TX" && !(e.attributes & (kAttrHidden | kAttrSystem | kAttrDirectory));
}

}  // namespace

std::string MainWindow::SequencePath(const std::string& name) const {
  return files_.Path("Effect\\" + SequenceFileName(name));
}

void MainWindow::FillSequenceLists() {
  // The main list shows every "*.tx" file; the name window knows the ordinary ones.
  for (const FolderEntry& e : ListFolder(files_.Path("Effect"))) {
    if (UpperExtension(e.name, SystemLeadBytes()) != ".TX" || (e.attributes & kAttrDirectory)) continue;
    const std::string name = EffectSequenceName(e.name);
    SendMessageA(sequence_list_, LB_ADDSTRING, 0, LPARAM(name.c_str()));
    if (IsPlainSequenceFile(e)) sequence_names_.push_back(name);
  }
}

void MainWindow::ApplyNamedSequence(const std::string& name) {
  const std::string path = SequencePath(name);
  const SequenceFile file = ReadSequenceFile(path, list_.Count() - 1);
  if (file.status != SequenceReadStatus::kRead) {
    Say(SequenceReadMessage(file.status, path));
    return;
  }
  ui::SetChecked(per_file_check_, true);
  UpdateEnableRules();
  ApplySequenceLines(file.lines, &list_);
  RefreshList();
  // Texts that name no effect stay on show; the package gets no effect for them.
  const std::string unknown = DescribeUnknownEffects(name, file.lines, SystemLeadBytes());
  if (!unknown.empty()) Say(unknown);
}

void MainWindow::ApplyClickedSequence() {
  const int i = int(SendMessageA(sequence_list_, LB_GETCURSEL, 0, 0));
  const int count = int(SendMessageA(sequence_list_, LB_GETCOUNT, 0, 0));
  if (list_.Count() <= 1 || i < 0 || i >= count) return;
  const int length = int(SendMessageA(sequence_list_, LB_GETTEXTLEN, WPARAM(i), 0));
  std::string name(size_t(length < 0 ? 0 : length) + 1, '\0');
  SendMessageA(sequence_list_, LB_GETTEXT, WPARAM(i), LPARAM(&name[0]));
  name.resize(size_t(length < 0 ? 0 : length));
  ApplyNamedSequence(name);
}

void MainWindow::LoadEffectSequence() {
  if (list_.Count() < 2) {
    Say(kNoPictures);
    return;
  }
  const std::string name = AskSequenceName(hwnd_, DialogSkin(), SequenceChooseMode::kLoad, sequence_names_);
  if (!name.empty()) ApplyNamedSequence(name);
}

void MainWindow::SaveEffectSequence() {
  if (list_.Count() < 2) {
    Say(kNoPictures);
  } else {
    const std::string name = AskSequenceName(hwnd_, DialogSkin(), SequenceChooseMode::kSave, sequence_names_);
    const std::string refusal = name.empty() ? std::string() : SequenceNameRefusal(name, SystemNameCodePage());
    if (!refusal.empty()) {
      Say(refusal);
    } else if (!name.empty()) {
      AddSequenceName(&sequence_names_, name, SystemLeadBytes());
      const std::string path = SequencePath(name);
      std::string error;
      if (!WriteText(path, SequenceFileText(list_), &error))
        Say("Cannot write the effect sequence file " + path + "\n" + error);
    }
  }
  // The main list follows the name window's list after every attempt.
  SendMessageA(sequence_list_, LB_RESETCONTENT, 0, 0);
  for (const std::string& n : sequence_names_) SendMessageA(sequence_list_, LB_ADDSTRING, 0, LPARAM(n.c_str()));
}

}  // namespace px

// Every key named after a tab in a menu item of a program's resources opens that item
// through the key map: the menus are read from the resource scripts each program is built
// from, following their includes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "player/core/commands/player_commands.h"
#include "player/core/commands/player_keys.h"
#include "player/core/commands/virtual_keys.h"

namespace px {
namespace {

struct MenuItem {
  std::string text;
  int command;
};

// The text between the first quote of `line` at or after `from` and its closing quote (a
// backslash keeps the next character), and where the scan stopped; npos when there is none.
size_t QuotedText(const std::string& line, size_t from, std::string* text) {
  size_t at = line.find('"', from);
  if (at == std::string::npos) return at;
  text->clear();
  for (++at; at < line.size() && line[at] != '"'; ++at) {
    if (line[at] == '\\' && at + 1 < line.size()) *text += line[at++];
    *text += line[at];
  }
  return at < line.size() ? at + 1 : std::string::npos;
}

// The MENUITEM lines of a script and of the scripts it includes by quoted name.
void ReadMenuItems(const std::string& script, std::vector<MenuItem>* items) {
  std::ifstream in(std::string(PIXOLUNE_SOURCE_DIR) + "/" + script);
  ASSERT_TRUE(in) << script;
  std::string line, text;
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    const std::string rest = line.substr(start);
    if (rest.rfind("#include \"", 0) == 0) {
      if (QuotedText(rest, 0, &text) != std::string::npos && text.size() > 3 &&
          text.compare(text.size() - 3, 3, ".rc") == 0)
        ReadMenuItems(text, items);
    } else if (rest.rfind("MENUITEM \"", 0) == 0) {
      const size_t after = QuotedText(rest, 0, &text);
      ASSERT_NE(after, std::string::npos) << line;
      const size_t comma = rest.find(',', after);
      ASSERT_NE(comma, std::string::npos) << line;
      items->push_back({text, std::atoi(rest.c_str() + comma + 1)});
    }
  }
}

// The keys a hint names ("F5", "Spacebar", "Backspace\\Z" as written in the script).
std::vector<int> KeysOfHint(const std::string& hint) {
  static const std::map<std::string, std::vector<int>> kNamed = {
      {"Spacebar", {vk::kSpace}}, {"Enter", {vk::kReturn}}, {"~", {vk::kTilde}},
      {"Backspace\\\\Z", {vk::kBack, vk::Letter('Z')}}};
  if (auto it = kNamed.find(hint); it != kNamed.end()) return it->second;
  if (hint.size() == 1 && ((hint[0] >= 'A' && hint[0] <= 'Z') || (hint[0] >= '0' && hint[0] <= '9')))
    return {hint[0]};
  if (hint.size() == 2 && hint[0] == 'F' && hint[1] >= '1' && hint[1] <= '9') return {vk::Function(hint[1] - '0')};
  return {};
}

// The menu command the key map's answer stands for; 0 when it stands for none.
int CommandOfKey(int key, bool viewer) {
  if (viewer && key == vk::Letter('O')) return kCmdOpen;  // the viewer's own key
  const PlayerKey k = MapPlayerKey(key);
  switch (k.action) {
    case KeyAction::kCommand: return k.value;
    case KeyAction::kNext: return kCmdNext;
    case KeyAction::kPrevious: return kCmdPrevious;
    case KeyAction::kFullScreen: return kCmdFullScreen;
    case KeyAction::kMagnifier: return kCmdMagnifier;
    case KeyAction::kDialog: {
      static const std::map<int, int> kDialogCommands = {
          {kDialogAdjustColour, kCmdAdjustColour}, {kDialogAbout, kCmdAbout}, {kDialogHelp, kCmdHelp},
          {kDialogReleaseAll, kCmdReleaseAll},     {kDialogGoto, kCmdGoto},   {kDialogWallpaper, kCmdSetWallpaper}};
      const auto it = kDialogCommands.find(k.value);
      return it == kDialogCommands.end() ? 0 : it->second;
    }
    default: return 0;
  }
}

TEST(MenuHints, EveryHintedKeyGivesItsItem) {
  const struct {
    const char* script;
    bool viewer;
  } kPrograms[] = {
      {"player/styles/res/skinned_player.rc", false}, {"player/styles/res/general_player.rc", false},
      {"player/styles/res/full_player.rc", false},    {"player/styles/res/quick_player.rc", false},
      {"viewer/res/Viewer.rc", true},
  };
  for (const auto& program : kPrograms) {
    std::vector<MenuItem> items;
    ReadMenuItems(program.script, &items);
    ASSERT_FALSE(items.empty()) << program.script;
    for (const MenuItem& item : items) {
      const size_t tab = item.text.find("\\t");
      if (tab == std::string::npos) continue;
      const std::string hint = item.text.substr(tab + 2);
      const std::vector<int> keys = KeysOfHint(hint);
      EXPECT_FALSE(keys.empty()) << program.script << ": \"" << item.text << "\" names an unknown key";
      for (int key : keys)
        EXPECT_EQ(CommandOfKey(key, program.viewer), item.command) << program.script << ": \"" << item.text << "\"";
    }
  }
}

}  // namespace
}  // namespace px

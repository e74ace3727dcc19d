// The property page library of the architecture under test, loaded the way the shell
// loads it: shellpage_host (built for the same architecture) gets its class object, hands
// it one file and shows its pages in a property sheet; the test reads and edits the page
// like a user and checks what reached the file. Registration runs through wine's regsvr32
// of that architecture and is read back from the registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/package_records.h"
#include "common/shell_page_keys.h"
#include "shellpage/res/page_ids.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

// The i686 host runs emulated: starting it and drawing the sheet take a while.
constexpr int kStartMs = 90000;
constexpr char kSheetTitle[] = "Package properties";

std::vector<uint8_t> PackageBytes(const std::string& caption, bool password_on, int32_t count) {
  px::PackageOptions o;
  o.caption = caption;
  o.author = "Ann Author";
  o.about = "First line\r\nSecond line";
  o.password_on = password_on;
  o.password = password_on ? "secret" : "";
  o.count = count;
  std::vector<uint8_t> bytes = o.Serialize();
  // The entry table and some picture data after the header stay as they are.
  for (int i = 0; i < 600; ++i) bytes.push_back(uint8_t(i * 13));
  return bytes;
}

// A host showing the page of one file.
class HostedPage {
 public:
  explicit HostedPage(const std::string& file) : report_(WorkPath("shellpage_report.txt")) {
    DeleteFileA(report_.c_str());
    started_ = host_.Start(ProbePath("shellpage_host.exe"),
                           "\"" + DistPath("QpkShell.dll") + "\" \"" + file + "\" \"" + report_ + "\"");
  }

  // Waits for the sheet and finds the page inside it (the child dialog with the caption box).
  bool WaitForPage() {
    if (!started_) return false;
    sheet_ = WaitForDialogTitled(host_.Id(), kSheetTitle, kStartMs);
    if (!sheet_) return false;
    WaitUntil([&] {
      page_ = nullptr;
      EnumChildWindows(sheet_, FindPage, reinterpret_cast<LPARAM>(&page_));
      return page_ != nullptr && IsWindowVisible(GetDlgItem(page_, IDC_CAPTION));
    }, 20000);
    return page_ != nullptr;
  }

  HWND Page() const { return page_; }
  HWND Sheet() const { return sheet_; }
  DWORD ProcessId() const { return host_.Id(); }

  void Press(int button) {
    PostMessageA(page_, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(GetDlgItem(page_, button)));
  }

  // Closes the sheet (Cancel), waits for the host to end and returns its report.
  std::string CloseAndReport() {
    if (sheet_) PostMessageA(sheet_, WM_COMMAND, IDCANCEL, 0);
    return Report();
  }

  std::string Report() {
    DWORD code = 99;
    EXPECT_TRUE(host_.WaitExit(kStartMs, &code)) << "shellpage_host did not end";
    EXPECT_EQ(code, 0u);
    const std::vector<uint8_t> text = ReadFileBytes(report_);
    return std::string(text.begin(), text.end());
  }

 private:
  static BOOL CALLBACK FindPage(HWND child, LPARAM found) {
    if (!GetDlgItem(child, IDC_CAPTION) || !GetDlgItem(child, IDC_UPDATE)) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }

  std::string report_;
  Process host_;
  bool started_ = false;
  HWND sheet_ = nullptr;
  HWND page_ = nullptr;
};

void ExpectReported(const std::string& report, const std::string& line) {
  EXPECT_NE(report.find(line + "\n"), std::string::npos) << "expected \"" << line << "\" in\n" << report;
}

TEST(ShellPage, ShowsThePackageAndWritesOnlyTheEditedCaption) {
  const std::string file = WorkPath("Holiday.qpk");
  const std::vector<uint8_t> before = PackageBytes("My picture", false, 26);
  WriteFileBytes(file, before);
  HostedPage host(file);
  ASSERT_TRUE(host.WaitForPage()) << "no property sheet with the package page";
  HWND page = host.Page();
  EXPECT_EQ(DialogItemText(page, IDC_CAPTION), "My picture");
  EXPECT_EQ(DialogItemText(page, IDC_AUTHOR), "Ann Author");
  EXPECT_EQ(DialogItemText(page, IDC_ABOUT), "First line\r\nSecond line");
  EXPECT_EQ(DialogItemText(page, IDC_PICTURE_COUNT), "25");
  EXPECT_EQ(DialogItemText(page, IDC_PASSWORD), "No");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_UPDATE)));

  SendMessageA(GetDlgItem(page, IDC_CAPTION), WM_SETTEXT, 0, LPARAM("Sea"));
  // The page handles Update before the sheet sees Cancel (both wait in the same queue); the
  // file is read only once the host has ended, as the page keeps it to itself meanwhile.
  host.Press(IDC_UPDATE);
  const std::string report = host.CloseAndReport();
  ExpectReported(report, "AddPages: 0x00000000");
  ExpectReported(report, "IQpk: 0x00000000");
  // The page let go of the library when the sheet closed.
  ExpectReported(report, "DllCanUnloadNow: 0x00000000");

  const std::vector<uint8_t> after = ReadFileBytes(file);
  ASSERT_EQ(after.size(), before.size());
  std::vector<uint8_t> caption_field(256, 0);
  caption_field[0] = 3, caption_field[1] = 'S', caption_field[2] = 'e', caption_field[3] = 'a';
  EXPECT_EQ(std::vector<uint8_t>(after.begin() + 4, after.begin() + 260), caption_field);
  for (size_t i = 0; i < after.size(); ++i)
    if (i < 4 || i >= 260) ASSERT_EQ(after[i], before[i]) << "byte " << i << " outside the caption changed";
  EXPECT_EQ(px::PackageOptions::Parse(after.data()).caption, "Sea");
}

// Files the page must not change: each stays byte for byte as it was, whatever is pressed.
TEST(ShellPage, LeavesFilesItMayNotChangeAsTheyAre) {
  // Not a package, with no password flag where a package has it: Update is offered.
  const std::string text = "Just some text, long enough to fill a package header.";
  std::vector<uint8_t> other(text.begin(), text.end());
  other.resize(3000, 0);
  const std::vector<uint8_t> package = PackageBytes("Short", false, 5);
  // A caption whose length byte counts a zero and the bytes after it: the box shows "ab".
  std::vector<uint8_t> zero_in_caption = PackageBytes("abcdef", false, 5);
  zero_in_caption[4 + 3] = 0;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool update_enabled;
    const char* new_caption;  // typed before Update; null: nothing edited
    const char* message;      // the failure Update reports; null: none
  } cases[] = {
      // The extension in capitals still gets the page.
      {"Locked.QPK", PackageBytes("Locked", true, 0), false, "Changed", nullptr},
      // A header the page could not read in full is never written.
      {"short.qpk", std::vector<uint8_t>(package.begin(), package.begin() + 1543), false, "Changed", nullptr},
      {"other.qpk", other, true, "Changed", "not a picture package"},
      {"zero in caption.qpk", zero_in_caption, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = WorkPath(c.name);
    WriteFileBytes(file, c.bytes);
    HostedPage host(file);
    ASSERT_TRUE(host.WaitForPage()) << "no property sheet with the package page";
    HWND page = host.Page();
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, IDC_UPDATE)) != FALSE, c.update_enabled);
    if (std::string(c.name) == "Locked.QPK") {
      EXPECT_EQ(DialogItemText(page, IDC_PASSWORD), "Yes");
      EXPECT_EQ(DialogItemText(page, IDC_PICTURE_COUNT), "4294967295");  // count 0, read unsigned
    }
    if (std::string(c.name) == "short.qpk") EXPECT_EQ(DialogItemText(page, IDC_CAPTION), "");
    if (std::string(c.name) == "zero in caption.qpk") EXPECT_EQ(DialogItemText(page, IDC_CAPTION), "ab");
    if (c.new_caption) SendMessageA(GetDlgItem(page, IDC_CAPTION), WM_SETTEXT, 0, LPARAM(c.new_caption));
    host.Press(IDC_UPDATE);
    if (c.message) {
      HWND box = WaitForOtherDialog(host.ProcessId(), host.Sheet(), 30000);
      ASSERT_TRUE(box) << "Update reported nothing";
      EXPECT_NE(AnswerMessageBox(box).find(c.message), std::string::npos);
    }
    ExpectReported(host.CloseAndReport(), "DllCanUnloadNow: 0x00000000");
    EXPECT_TRUE(ReadFileBytes(file) == c.bytes) << "the file changed";
  }
}

// Another program holds the package open without sharing while the page opens: the page
// shows empty texts it never read, so it must not write them over the file once it is free.
TEST(ShellPage, APackageBusyAsThePageOpensIsNeverWritten) {
  const std::string file = WorkPath("Busy.qpk");
  const std::vector<uint8_t> before = PackageBytes("My picture", false, 26);
  WriteFileBytes(file, before);
  HANDLE busy = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(busy, INVALID_HANDLE_VALUE);
  HostedPage host(file);
  const bool shown = host.WaitForPage();
  CloseHandle(busy);
  ASSERT_TRUE(shown) << "no property sheet with the package page";
  HWND page = host.Page();
  EXPECT_EQ(DialogItemText(page, IDC_CAPTION), "");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_UPDATE)));
  for (int id : {IDC_CAPTION, IDC_AUTHOR, IDC_ABOUT})
    EXPECT_NE(GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & ES_READONLY, 0) << "box " << id << " takes edits";

  // Even a caption forced into the box and an Update forced past the disabled button write
  // nothing.
  SendMessageA(GetDlgItem(page, IDC_CAPTION), WM_SETTEXT, 0, LPARAM("Sea"));
  host.Press(IDC_UPDATE);
  ExpectReported(host.CloseAndReport(), "DllCanUnloadNow: 0x00000000");
  EXPECT_TRUE(ReadFileBytes(file) == before) << "the file changed";
}

TEST(ShellPage, OtherFilesGetNoPage) {
  const std::string file = WorkPath("notes.txt");
  WriteTextFile(file, "not a package");
  HostedPage host(file);
  const std::string report = host.Report();
  ExpectReported(report, "AddPages: 0x80004005");
  ExpectReported(report, "pages: 0x00000000");
  ExpectReported(report, "DllCanUnloadNow: 0x00000000");
}

TEST(ShellPage, Regsvr32WritesAndRemovesItsKeys) {
  const std::string clsid = px::kQpkClassId;
  const std::string approved = "Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions\\Approved";
  struct Expected {
    HKEY root;
    std::string key;
    const char* name;
    std::string value;
  } expected[] = {
      {HKEY_CLASSES_ROOT, std::string("AppID\\") + px::kQpkAppId, nullptr, "QpkShell"},
      {HKEY_CLASSES_ROOT, "AppID\\QpkShell.DLL", "AppID", px::kQpkAppId},
      {HKEY_CLASSES_ROOT, "QpkShell.Qpk.1", nullptr, "Qpk Class"},
      {HKEY_CLASSES_ROOT, "QpkShell.Qpk.1\\CLSID", nullptr, clsid},
      {HKEY_CLASSES_ROOT, "QpkShell.Qpk", nullptr, "Qpk Class"},
      {HKEY_CLASSES_ROOT, "QpkShell.Qpk\\CLSID", nullptr, clsid},
      {HKEY_CLASSES_ROOT, "QpkShell.Qpk\\CurVer", nullptr, "QpkShell.Qpk.1"},
      {HKEY_CLASSES_ROOT, "CLSID\\" + clsid, nullptr, "Qpk Class"},
      {HKEY_CLASSES_ROOT, "CLSID\\" + clsid, "AppID", px::kQpkAppId},
      {HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\ProgID", nullptr, "QpkShell.Qpk.1"},
      {HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\VersionIndependentProgID", nullptr, "QpkShell.Qpk"},
      {HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\TypeLib", nullptr, px::kQpkTypeLibId},
      {HKEY_CLASSES_ROOT, "*\\shellex\\PropertySheetHandlers\\" + clsid, nullptr, "Qpk Class"},
      {HKEY_LOCAL_MACHINE, approved, clsid.c_str(), "Qpk Class"},
      {HKEY_CLASSES_ROOT, std::string("TypeLib\\") + px::kQpkTypeLibId + "\\1.0", nullptr, "QpkShell 1.0 Type Library"},
  };

  ASSERT_EQ(RunRegsvr32("/s", DistPath("QpkShell.dll")), 0u);
  for (const Expected& e : expected) EXPECT_EQ(RegistryText(e.root, e.key, e.name), e.value) << e.key << " " << (e.name ? e.name : "");
  const std::string server = RegistryText(HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\InprocServer32", nullptr);
  EXPECT_EQ(lstrcmpiA(server.c_str(), DistPath("QpkShell.dll").c_str()), 0) << server;

  ASSERT_EQ(RunRegsvr32("/u /s", DistPath("QpkShell.dll")), 0u);
  for (const Expected& e : expected) EXPECT_EQ(RegistryText(e.root, e.key, e.name), "(missing)") << e.key << " " << (e.name ? e.name : "");
  for (const char* key : {"QpkShell.Qpk.1", "QpkShell.Qpk", "AppID\\QpkShell.DLL"})
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << key;
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, "CLSID\\" + clsid));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, "*\\shellex\\PropertySheetHandlers\\" + clsid));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, std::string("TypeLib\\") + px::kQpkTypeLibId));
  // The keys that hold other programs' entries stay.
  for (const char* key : {"AppID", "CLSID", "*\\shellex\\PropertySheetHandlers"})
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << key;
  EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, approved));
}

}  // namespace
}  // namespace e2e

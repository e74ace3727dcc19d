// The object the shell creates for one property-sheet request: it keeps the selected
// file from Initialize and adds the "Picture package" page for a .qpk file.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace px::shellpage {

// The class's own interface: no methods beyond IUnknown's; it names the class in the
// type library.
struct IQpk : public IUnknown {};

class QpkExtension final : public IQpk, public IShellExtInit, public IShellPropSheetExt {
 public:
  QpkExtension();
  QpkExtension(const QpkExtension&) = delete;
  QpkExtension& operator=(const QpkExtension&) = delete;

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  // IShellExtInit
  STDMETHODIMP Initialize(LPCITEMIDLIST folder, IDataObject* data, HKEY key) override;
  // IShellPropSheetExt
  STDMETHODIMP AddPages(LPFNADDPROPSHEETPAGE add_page, LPARAM parameter) override;
  STDMETHODIMP ReplacePage(UINT page, LPFNADDPROPSHEETPAGE replace_with, LPARAM parameter) override;

  const std::string& Path() const { return path_; }

 private:
  ~QpkExtension();

  LONG references_ = 1;
  std::string path_;  // the selected file; empty until Initialize finds one
};

}  // namespace px::shellpage

#include "platform/front_end.h"

#include <algorithm>

#include "platform/windows/dialog_window.h"
#include "platform/windows/wide.h"
#include "platform/windows/win32.h"

// Not in win32.h, for it defines FindText.
#include <cderr.h>
#include <commdlg.h>

namespace zol {
namespace {

// While it lives, new windows get the controls that this library's manifest asks for.
class OwnControls {
 public:
  OwnControls() {
    ACTCTXW request{.cbSize = sizeof(ACTCTXW),
                    .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
                    .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID};
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<const wchar_t*>(&WindowFrontEnd), &request.hModule);
    context_ = CreateActCtxW(&request);
    active_ = context_ != INVALID_HANDLE_VALUE && ActivateActCtx(context_, &cookie_);

    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
  }
  OwnControls(const OwnControls&) = delete;
  OwnControls& operator=(const OwnControls&) = delete;

  ~OwnControls() {
    if (active_) DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
  }

 private:
  HANDLE context_;
  ULONG_PTR cookie_ = 0;
  bool active_ = false;
};

class Windows final : public FrontEnd {
 public:
  void Run(CDialog& dialog) override {
    if (dialog.ended()) return;
    const OwnControls controls;
    const HWND owner = UpdatedOwner();
    DialogWindow window(dialog);
    open_.push_back(&window);
    window.Run(owner);
    open_.pop_back();
  }

  void ShowMessage(const std::string& text) override {
    const OwnControls controls;
    MessageBoxW(UpdatedOwner(), ToWide(text).c_str(), L"ZOL",
                MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND);
  }

  std::optional<std::string> AskForFile(const FileRequest& request) override {
    constexpr DWORD kLongestPath = 32768;
    const OwnControls controls;
    std::wstring filter = ToWide(request.filter);
    std::ranges::replace(filter, L'|', L'\0');
    const std::wstring folder = ToWide(request.folder);
    std::wstring path = ToWide(request.name.substr(0, kLongestPath - 1));
    path.resize(kLongestPath);

    OPENFILENAMEW box{.lStructSize = sizeof(OPENFILENAMEW),
                      .hwndOwner = UpdatedOwner(),
                      .lpstrFilter = filter.empty() ? nullptr : filter.c_str(),
                      .lpstrFile = path.data(),
                      .nMaxFile = kLongestPath,
                      .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
                      .Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR};
    const auto show = request.purpose == FileRequest::kOpen ? GetOpenFileNameW : GetSaveFileNameW;
    bool chosen = show(&box);
    // The box does not open on a name that no file can have, which must not pass for a cancel.
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
      path[0] = L'\0';
      chosen = show(&box);
    }
    if (!chosen) return std::nullopt;
    return FromWide(path.c_str());
  }

 private:
  // The window in front, which first shows what its dialog has changed so far.
  HWND UpdatedOwner() {
    if (open_.empty()) return GetActiveWindow();
    open_.back()->Update();
    return open_.back()->window();
  }

  std::vector<DialogWindow*> open_;
};

}  // namespace

FrontEnd* WindowFrontEnd() {
  static Windows windows;
  return &windows;
}

}  // namespace zol

#include "hook/capture/input_dialog.h"

#include "hook/core/hook_dialog.h"

namespace zol {
namespace {

using enum ControlKind;

constexpr int kLabel = 19006;
constexpr int kValueEdit = 19007;

DialogTemplate Layout() {
  return {.id = 19002,
          .caption = "Eingabe",
          .width = 200,
          .height = 35,
          .controls = {
              {kLabel, kStatic, "Eingabe", {7, 10, 32, 14}},
              {kValueEdit, kEdit, "", {43, 10, 88, 14}},
              {kOk, kButton, "OK", {141, 10, 50, 14}, kDefaultButton},
          }};
}

class DLG_Eingabe : public HookDialog {
 public:
  DLG_Eingabe(const TextTable& texts, Text label)
      : HookDialog(Layout(), texts),
        label_(texts[label]),
        complaint_(texts[Text::kNumberExpected]) {}

  double value() const { return value_; }

 private:
  void OnInitDialog() override {
    CDialog::OnInitDialog();
    SetCaption(Text::kInputTitle);
  }

  void DoDataExchange(CDataExchange& exchange) override {
    DDX_Text(exchange, kValueEdit, value_, complaint_);
    DDX_Text(exchange, kLabel, label_);
  }

  double value_ = 0;
  std::string label_;
  std::string complaint_;
};

}  // namespace

std::optional<double> AskForNumber(const TextTable& texts, Text label) {
  DLG_Eingabe dialog(texts, label);
  if (dialog.DoModal() != kOk) return std::nullopt;
  return dialog.value();
}

}  // namespace zol

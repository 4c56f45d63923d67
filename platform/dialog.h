// Modal dialogs. A CDialog holds the whole state of its controls; a front end shows that state
// and reports what the user does, so a dialog's logic cannot tell one front end from the other.

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/dialog_template.h"

namespace zol {

inline constexpr int kNoRow = -1;

// 16 by 16 pixels, black on white: the top row first, the left pixel in the highest bit.
struct Bitmap {
  int id = 0;
  std::array<uint16_t, 16> rows{};

  bool operator==(const Bitmap&) const = default;
};

struct Control {
  // Replaces a list's rows, and selects none of them.
  void SetRows(std::vector<std::string> new_rows);

  // Empty if no row is selected.
  std::string SelectedRow() const;

  ControlTemplate layout;
  std::string text;
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  std::vector<std::string> rows;
  int selection = kNoRow;
  std::optional<Bitmap> image;             // a button's, beside its text
  std::shared_ptr<const Picture> picture;  // a canvas's
  Gesture gesture;                         // the latest on a canvas
};

// One transfer between a dialog's members and its controls; see CDialog::DoDataExchange.
struct CDataExchange {
  enum Direction { kToControls, kToMembers };

  Direction direction = kToControls;
  bool failed = false;
};

class CDialog {
 public:
  explicit CDialog(DialogTemplate layout);
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;
  virtual ~CDialog() = default;

  // Runs the dialog in the front end of the process. Returns kOk or kCancel.
  int DoModal();

  // What a front end shows. Any of the user's actions below may change it.
  const DialogTemplate& layout() const { return layout_; }
  const std::string& title() const { return title_; }
  std::span<const Control> controls() const { return controls_; }
  bool ended() const { return result_.has_value(); }

  // Null if the dialog has no such control.
  const Control* FindControl(int id) const;

  // What the user does. The control must be visible, enabled and of a kind that fits; only kOk
  // and kCancel can be clicked without a button (Enter, Esc, the close box). `row` is kNoRow for a
  // click beside the rows. Open is a double click, and follows the Select of its first click.
  void Click(int id);
  void Type(int id, std::string text);
  void Select(int id, int row);
  void Open(int id, int row);
  void Point(int id, const Gesture& gesture);

 protected:
  enum class Event { kClick, kChange, kSelect, kOpen, kPoint };

  // Runs before the dialog is shown. This one transfers the members to the controls.
  virtual void OnInitDialog();

  // Names each member's control, by one DDX_ call for each.
  virtual void DoDataExchange(CDataExchange& /*exchange*/) {}

  // The default for a click on kOk: transfers the controls to the members and, unless that fails,
  // ends the dialog.
  void OnOK();
  void OnCancel();

  // Adds an entry to the message map.
  void On(int id, Event event, std::function<void()> handler);

  // False if a control's content was refused.
  bool UpdateData(CDataExchange::Direction direction);

  void DDX_Text(CDataExchange& exchange, int id, std::string& value);
  // Shows `complaint` and fails unless the control holds a finite number.
  void DDX_Text(CDataExchange& exchange, int id, double& value, const std::string& complaint);
  // `choice` counts the buttons of the group from 0.
  void DDX_Radio(CDataExchange& exchange, int first_id, int& choice);

  // The control must exist.
  Control& Item(int id);
  void SetTitle(std::string title) { title_ = std::move(title); }

 private:
  std::span<Control> RadioGroupOf(Control& button);
  void Dispatch(int id, Event event);

  DialogTemplate layout_;
  std::string title_;
  std::vector<Control> controls_;
  std::map<std::pair<int, Event>, std::function<void()>> message_map_;
  std::optional<int> result_;
};

}  // namespace zol

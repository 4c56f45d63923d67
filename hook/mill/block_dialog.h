#pragma once

#include <span>

#include "hook/macro/block_dialog.h"

namespace zol {

// The building-block dialog with the mills' check box for the index unit.
class MillBlockDialog : public DLG_BauLaden {
 public:
  explicit MillBlockDialog(Hook& hook, std::span<const ControlTemplate> further_controls = {});

 protected:
  void OnInitDialog() override;
  virtual void OnIndexAus();
};

}  // namespace zol

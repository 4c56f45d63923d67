#pragma once

#include <span>
#include <string>

#include "hook/macro/block_view.h"

namespace zol {

// The building-block dialog: the user puts together the block that is to get geometry. It ends
// with kOk only when the request file and the block buffer file are written. Each family of
// controls adds its own options.
class DLG_BauLaden : public BlockView {
 protected:
  DLG_BauLaden(Hook& hook, std::span<const ControlTemplate> option_controls);

  void OnInitDialog() override;

  // Called for each unit with geometry that comes in from a template or a macro.
  virtual void OnUnitLoaded(const Unit& /*unit*/) {}

 private:
  static std::vector<ControlTemplate> Controls(const ControlProfile& profile,
                                               std::span<const ControlTemplate> option_controls);

  void OnZyklusNeu();
  void OnZyklusLaden();
  void OnEditieren();
  void OnBlockOK();

  void Load(Block first_rows, std::span<const std::string> template_lines);
  void EnableEditing();
  bool WriteRequestAndBlock(const Unit& unit);
};

}  // namespace zol

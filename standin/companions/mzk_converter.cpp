// In the place of the maker's MZK converter.

#include <string>

#include "platform/front_end.h"

namespace zol {

extern "C" std::string Maz2MzkStart(std::string path, std::string /*control*/) {
  ShowMessage("The MZK form needs the maker's converter. " + path + " stays as it is.");
  return "";
}

}  // namespace zol

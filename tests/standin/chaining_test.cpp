#include <gmock/gmock.h>

#include "standin/host/picking/console_picker.h"
#include "tests/standin/drawings.h"
#include "tests/support/sandbox.h"

namespace zol {
namespace {

using testing::ExitedWithCode;

const char kPlate[] =
    // 1 to 4: a closed outline, with 3 drawn backwards and 0.001 off
    "0 LINE 10 0 20 0 11 10 21 0 0 ARC 10 10 20 2.5025 40 2.5025 50 270 51 90 "
    "0 LINE 10 0 20 5.005 11 10 21 5.004 0 LINE 10 0 20 5.005 11 0 21 0 "
    // 5 and 6: a point and a line of no length on two of its corners
    "0 POINT 10 10 20 0 0 LINE 10 0 20 5.005 11 0 21 5.005 "
    // 7 to 10: two lines up to a fork; 11 is a little too far from 7
    "0 LWPOLYLINE 10 20 20 0 10 21 20 0 10 22 20 0 10 23 20 1 0 LINE 10 22 20 0 11 23 21 -1 "
    "0 LINE 10 19 20 0 11 19.9988 21 0";

class Chaining {
 public:
  explicit Chaining(std::string_view script) : user_(script) {}

  // The chains that the hook gets, with the entities by number.
  std::string Result(int (*ask)(const std::string&, _CHAIN**) = chain_it) {
    _CHAIN* chains = nullptr;
    std::string text = ask("prompt", &chains) == kChosen ? "" : "cancelled";
    for (const _CHAIN* chain = chains; chain != nullptr; chain = chain->next) {
      const ChainElement* previous = nullptr;
      for (const ChainElement* element = chain->first; element; element = element->next) {
        EXPECT_EQ(element->previous, std::exchange(previous, element));
        text += (element->reversed ? "-" : "") + std::to_string(NumberOf(element->entity)) + " ";
      }
      text += chain->closed ? "closed;" : "open;";
    }
    free_chains(&chains);
    EXPECT_EQ(chains, nullptr);
    return text;
  }

 private:
  int NumberOf(const Entity* entity) const {
    int index = 0;
    while (&drawing_.entities.at(index) != entity) ++index;
    return index + 1;
  }

  ScriptedUser user_;
  Drawing drawing_ = DrawingOf(kPlate);
  ConsolePicker picker_{user_.console(), drawing_};
  HostBinding binding_{drawing_, picker_};
};

TEST(Chaining, CommandsGiveTheHookItsChains) {
  const std::pair<const char*, const char*> cases[] = {
      {"follow 1\ndone", "1 2 -3 4 closed;"},
      {"follow -1\ndone", "-1 -4 3 -2 closed;"},
      {"follow 2 4\ndone", "2 -3 4 open;"},
      {"follow 7\nfollow -8\ndone", "7 8 open;-8 -7 open;"},
      {"chain 9  -1 9\ndone", "9 -1 9 open;"},
      {"view bottom\nchain 2\ndone", "2 open;"},
      {"view 1,0,0.0009,0,1,0\nchain 2\ndone", "2 open;"},
      {"done", ""},
      {"chain 1\nescape", "cancelled"},
  };
  for (const auto& [script, chains] : cases) EXPECT_EQ(Chaining(script).Result(), chains) << script;
  EXPECT_EQ(Chaining("view right\npick 5 2\ndone").Result(chain_it_point), "5 2 open;");
}

TEST(Chaining, ACancelledOriginPickLeavesThePoint) {
  const Chaining chaining("view right\norigin 1 -2 3.5\nescape");
  Vec3 origin;
  point_proc("prompt", &origin);
  point_proc("prompt", &origin);
  EXPECT_EQ(origin, (Vec3{1, -2, 3.5}));
  EXPECT_EQ(constr_view_n, kFaceView);
}

TEST(ChainingDeathTest, WrongCommandsAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"chain 12", "line 1: .*no entity \"12\""},
      {"follow -2147483648", "line 1: .*no entity"},
      {"follow", "line 1: .*missing"},
      {"pick 5", "line 1: .*no command"},
      {"view up", "line 1: .*no view"},
      {"view front\nfollow 1", "line 2: arc 2 .*change the view"},
      {"follow 1\nview 1,0,0.002,0,1,0\ndone", "line 3: arc 2 .*change the view"},
  };
  for (const auto& [script, error] : cases) {
    EXPECT_EXIT(Chaining(script).Result(), ExitedWithCode(2), error);
  }
  EXPECT_EXIT(Chaining("pick 1").Result(chain_it_point), ExitedWithCode(2), "neither a point");
}

}  // namespace
}  // namespace zol

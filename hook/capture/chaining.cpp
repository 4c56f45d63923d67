#include "hook/capture/chaining.h"

#include "hook/capture/input_dialog.h"
#include "platform/front_end.h"

namespace zol {
namespace {

// There is no way out but a positive number.
double AskForSplineStep(const TextTable& texts) {
  ShowMessage(texts[Text::kEnterSplineStep]);
  for (;;) {
    const auto step = AskForNumber(texts, Text::kStep);
    if (step && *step > 0) return *step;
  }
}

}  // namespace

Chaining::Chaining(const Hook& hook, const Selection& selection)
    : texts_(hook.texts), picking_(selection.picking) {
  const std::string name = std::string(hook.profile.SelectionPrefix).append(selection.name);
  RecordBoundaries_Add_Chain("main", name, selection.line, &list_, selection.host_flag);
  const int result = picking_ == Picking::kPoints
                         ? chain_it_point(texts_[Text::kPickPoints], &list_)
                         : chain_it(texts_[Text::kChainContours], &list_);
  chosen_ = result == kChosen && list_ != nullptr;
}

std::vector<Chain> Chaining::TakeChains() const {
  const bool closed_only = picking_ == Picking::kClosedContours;
  const bool walks_splines = closed_only || picking_ == Picking::kContours;

  std::vector<Chain> chains;
  for (const _CHAIN* from = chosen_ ? list_ : nullptr; from != nullptr; from = from->next) {
    if (closed_only && !from->closed) {
      ShowMessage(texts_[Text::kChainNotClosed]);
      continue;
    }
    Chain& chain = chains.emplace_back();
    for (const ChainElement* link = from->first; link != nullptr; link = link->next) {
      Element element{link->entity, get_ent_from_eptr(link->entity), link->reversed};
      if (walks_splines && element.Is(EntityKind::kSpline)) element.step = AskForSplineStep(texts_);
      chain.push_back(element);
    }
  }
  return chains;
}

}  // namespace zol

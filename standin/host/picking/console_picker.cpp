#include "standin/host/picking/console_picker.h"

#include <cstdlib>

#include "platform/numbers.h"
#include "platform/text.h"
#include "standin/host/picking/listing.h"

namespace zol {
namespace {

using Text = std::string_view;

constexpr Text kHelp =
    R"(click CONTROL    presses a button, toggles a check box, chooses a radio button, by ID or caption
type ID TEXT     replaces an edit field's text
select ID ROW    clicks a list's row, counted from 0
open ID ROW      double-clicks it
file PATH        answers a file dialog; a bare name lies in its initial folder
chain N...       adds one chain of exactly these entities; -N runs against the entity's direction
follow N [LAST]  adds the chain from N or -N along meeting ends, up to LAST, a branch, a gap or
                 its own start
pick N...        adds one chain of points and arcs, where points are asked for
done             ends the chaining or picking
origin X Y Z     answers the origin pick, in world coordinates
view VIEW        changes the construction view: top, bottom, front, back, right, left, or six
                 numbers with commas, the x axis and the y axis
escape           cancels the dialog, file dialog or pick in front
show             prints what is in front
entities         prints the numbered entities
help             prints this table
)";

std::vector<Text> Words(Text text) {
  std::vector<Text> words;
  while (!Trim(text).empty()) {
    const auto [word, rest] = SplitFirstWord(text);
    words.push_back(word);
    text = rest;
  }
  return words;
}

// A command that takes no arguments and cannot fail.
Command Plain(std::string verb, std::function<void()> action) {
  return {std::move(verb), [action = std::move(action)](Text) {
            action();
            return Complaint();
          }};
}

}  // namespace

ConsolePicker::ConsolePicker(Console& console, Drawing& drawing)
    : console_(console), drawing_(drawing), follower_(drawing) {
  console.AddCommand({"view", [&](Text text) { return ChangeView(drawing, text); }});
  console.AddCommand(Plain("entities", [&] { console.Print(ListEntities(drawing)); }));
  console.AddCommand(Plain("help", [&] { console.Print(kHelp); }));
}

std::optional<std::vector<Chain>> ConsolePicker::PickChains(const std::string& prompt,
                                                            Wanted wanted) {
  const bool contours = wanted == Wanted::kContours;
  chains_.clear();
  bool done = false;
  bool cancelled = false;
  const auto finish = [&](Text) {
    // The view may have changed since a contour was added.
    Complaint complaint = contours ? ContourFault(drawing_, chains_, constr_view_n) : std::nullopt;
    done = !complaint;
    return complaint;
  };

  std::vector<Command> commands;
  if (contours) {
    commands.push_back({"chain", [this](Text text) { return AddChain(text); }});
    commands.push_back({"follow", [this](Text text) { return AddFollowed(text); }});
  } else {
    commands.push_back({"pick", [this](Text text) { return AddPoints(text); }});
  }
  commands.push_back({"done", finish});
  commands.push_back(Plain("escape", [&] { cancelled = true; }));

  const std::string name = contours ? "chaining" : "point pick";
  console_.Ask(
      {.name = "the " + name,
       .describe = [&] { return name + ": " + prompt + "\n" + ListChains(drawing_, chains_); },
       .commands = std::move(commands),
       .answered = [&] { return done || cancelled; }});
  if (cancelled) return std::nullopt;
  return std::move(chains_);
}

std::optional<Vec3> ConsolePicker::PickOrigin(const std::string& prompt) {
  std::optional<Vec3> origin;
  bool cancelled = false;
  const auto choose = [&](Text text) -> Complaint {
    std::vector<double> numbers;
    const std::vector<Text> words = Words(text);
    for (const Text word : words) {
      if (const auto number = ParseNumber(word)) numbers.push_back(*number + 0.0);
    }
    if (words.size() != 3 || numbers.size() != 3) return "origin needs three numbers: X Y Z";
    origin = {numbers[0], numbers[1], numbers[2]};
    return std::nullopt;
  };
  console_.Ask({.name = "the origin pick",
                .describe = [&] { return "origin pick: " + prompt + "\n"; },
                .commands = {{"origin", choose}, Plain("escape", [&] { cancelled = true; })},
                .answered = [&] { return origin || cancelled; }});
  return origin;
}

Complaint ConsolePicker::ParseLinks(Text text, Chain& links) const {
  const auto count = std::ssize(drawing_.entities);
  for (const Text word : Words(text)) {
    const int number = ParseInteger(word).value_or(0);
    if (number == 0 || number > count || number < -count) {
      return "the drawing has no entity \"" + std::string(word) + "\"";
    }
    links.push_back({std::abs(number) - 1, number < 0});
  }
  if (links.empty()) return "an entity's number is missing";
  return std::nullopt;
}

Complaint ConsolePicker::AddChain(Text arguments) {
  Chain chain;
  if (Complaint complaint = ParseLinks(arguments, chain)) return complaint;
  return AddContour(std::move(chain));
}

Complaint ConsolePicker::AddFollowed(Text arguments) {
  Chain ends;
  if (Complaint complaint = ParseLinks(arguments, ends)) return complaint;
  if (ends.size() > 2) return "follow takes the first entity and at most the last";
  if (ends.size() == 1) return AddContour(follower_.Follow(ends[0]));
  return AddContour(follower_.Follow(ends[0], ends[1].entity));
}

Complaint ConsolePicker::AddPoints(Text arguments) {
  Chain chain;
  if (Complaint complaint = ParseLinks(arguments, chain)) return complaint;
  for (const Link link : chain) {
    if (!IsPointOrArc(drawing_.entities[link.entity])) {
      return "entity " + std::to_string(link.entity + 1) + " is neither a point nor an arc";
    }
  }
  chains_.push_back(std::move(chain));
  return std::nullopt;
}

Complaint ConsolePicker::AddContour(Chain chain) {
  if (Complaint complaint = ContourFault(drawing_, {&chain, 1}, constr_view_n)) return complaint;
  chains_.push_back(std::move(chain));
  return std::nullopt;
}

Complaint ChangeView(Drawing& drawing, Text text) {
  const auto matrix = ParseView(text);
  if (!matrix) {
    return "\"" + std::string(Trim(text)) +
           "\" is no view: give top, bottom, front, back, right, left, or two axes at right "
           "angles as six numbers with commas";
  }
  const auto view = drawing.views.NumberOf(*matrix);
  if (!view) return "there is no view number left";
  constr_view_n = *view;
  return std::nullopt;
}

}  // namespace zol

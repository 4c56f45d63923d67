#pragma once

#include <deque>

#include "standin/host/drawing/entity.h"
#include "standin/host/drawing/views.h"

namespace zol {

struct Drawing {
  std::deque<Entity> entities;  // in file order; the user counts them from 1
  Views views;
};

}  // namespace zol

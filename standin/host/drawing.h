#pragma once

#include <deque>

#include "standin/host/entity.h"
#include "standin/host/views.h"

namespace zol {

struct Drawing {
  std::deque<Entity> entities;  // in file order; the user counts them from 1
  Views views;
};

}  // namespace zol

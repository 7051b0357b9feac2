#include "commonkit/TreeCtrl.h"

namespace {

// Only its address matters: no item can have it.
char s_root_marker;

}  // namespace

HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(&s_root_marker);

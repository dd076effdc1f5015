#pragma once

#include "core/records/doll.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ViewHome {

/// Shows and fills a status sheet: the child "status" of the calling window. The caller binds its "BackBtn".
void Doll_status(const Ref<Doll>& doll, const Node& sheet);

}  // namespace ViewHome

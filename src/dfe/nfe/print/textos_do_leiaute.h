// The note as the printed forms lay it out: each text cut to the longest that the layout allows, so that no
// content, however it came in, costs more to print than a valid note can.
#pragma once

#include "dfe/nfe/nfe.h"

namespace velvora::nfe {

/// A valid note comes out as it went in.
TNFe ComTextosDoLeiaute(const TNFe& nota);

} // namespace velvora::nfe

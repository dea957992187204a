// The about window: the product's version, and whom to call, as the technical data name them.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;

class TFrmImforma : public ui::TFrmPadrao {
public:
    explicit TFrmImforma(Contexto& ctx);
};

} // namespace velvora

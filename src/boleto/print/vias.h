// The printed parts of a slip, each a band of fixed height: a text that is too long shrinks.
#pragma once

#include "boleto/print/dados_do_boleto.h"
#include "report/band.h"

namespace velvora::boleto {

/// The standard layout, 203 mm wide. The three together fill one A4 page.
report::Band ComprovanteDeEntrega(const DadosDoBoleto& dados);
report::Band ReciboDoPagador(const DadosDoBoleto& dados);
report::Band FichaDeCompensacao(const DadosDoBoleto& dados);

/// The booklet: a stub and a compact slip, 200 by 96 mm.
report::Band FolhaDeCarne(const DadosDoBoleto& dados);

} // namespace velvora::boleto

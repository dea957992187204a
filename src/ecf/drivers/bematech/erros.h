// What the status bytes of a Bematech printer's reply mean.
#pragma once

#include "ecf/drivers/bematech/protocolo.h"

#include <QStringList>

namespace velvora::ecf {

/// The errors that the reply reports, each with its code: the number of ST3 on the printers with a detail memory,
/// "ST1.b" or "ST2.b" for bit b on the older ones. Low paper is no error, and "Cupom aberto" is none in the reply to
/// the status request.
struct ErroBematech {
    QString codigo;
    QString texto;
};
QList<ErroBematech> ErrosBematech(const TVEVaECFBematechResposta& resposta, GeracaoBematech geracao,
                                  bool pedidoDeStatus);

/// The paper ran out: the errors go to the paper's handling and not to an exception.
bool FimDePapelBematech(const TVEVaECFBematechResposta& resposta);
bool PoucoPapelBematech(const TVEVaECFBematechResposta& resposta);

/// The text of an ST3 code, "Comando ok" for 0; empty past the table.
QString TextoST3Bematech(int codigo);

} // namespace velvora::ecf

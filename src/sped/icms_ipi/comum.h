// What the blocks of the EFD ICMS/IPI file share: its exception and the rules that several apply.
#pragma once

#include "sped/icms_ipi/codigos.h"
#include "sped/registro.h"

namespace velvora::sped::icms_ipi {

class EVEVaSPEDFiscalException : public EVEVaSPEDException {
public:
    using EVEVaSPEDException::EVEVaSPEDException;
};

/// The layout version and the profile that register 0000 declares.
TVEVaCodVer Versao(const Geracao& geracao);
TVEVaIndPerfil Perfil(const Geracao& geracao);

/// Whether register 0200 holds the item.
bool ItemCadastrado(const Geracao& geracao, const QString& codItem);

/// A cancelled or denied document, or a voided number: its zero amounts are left empty.
bool Anulado(TVEVaCodSit situacao);

} // namespace velvora::sped::icms_ipi

// The enumerations whose code in the file is not their position. A line finds these tables by itself.
#pragma once

#include "sped/icms_ipi/enumeracoes.h"
#include "sped/linha.h"

namespace velvora::sped::icms_ipi {

Tabela<TVEVaIndPerfil> Codigos(TVEVaIndPerfil);
Tabela<TVEVaCodVer> Codigos(TVEVaCodVer);
/// The layout in force on that day: the latest that this writer knows for a later one, and the first for an earlier.
TVEVaCodVer VersaoEmVigor(QDate dia);
Tabela<TVEVaCodSit> Codigos(TVEVaCodSit);
Tabela<TVEVaOrigemProcesso> Codigos(TVEVaOrigemProcesso);
Tabela<TVEVaTipoTransporte> Codigos(TVEVaTipoTransporte);
Tabela<TVEVaTipoTitulo> Codigos(TVEVaTipoTitulo);
Tabela<TVEVaApuracaoIPI> Codigos(TVEVaApuracaoIPI);
Tabela<TVEVaIndVeicOper> Codigos(TVEVaIndVeicOper);
Tabela<TVEVaGrupoTensao> Codigos(TVEVaGrupoTensao);
Tabela<TVEVaClasseConsumo> Codigos(TVEVaClasseConsumo);
Tabela<TVEVaTpLigacao> Codigos(TVEVaTpLigacao);
Tabela<TVEVaTipoFreteRedespacho> Codigos(TVEVaTipoFreteRedespacho);
Tabela<TVEVaTipoTarifa> Codigos(TVEVaTipoTarifa);
Tabela<TVEVaIndReceita> Codigos(TVEVaIndReceita);
Tabela<TVEVaServicoPrestado> Codigos(TVEVaServicoPrestado);
Tabela<TVEVaTpAssinante> Codigos(TVEVaTpAssinante);
Tabela<TVEVaOrigemDocto> Codigos(TVEVaOrigemDocto);
Tabela<TVEVaMovimentoBens> Codigos(TVEVaMovimentoBens);
Tabela<TVEVaMotInv> Codigos(TVEVaMotInv);
Tabela<TVEVaConhecEmbarque> Codigos(TVEVaConhecEmbarque);
Tabela<TVEVaDispositivo> Codigos(TVEVaDispositivo);

} // namespace velvora::sped::icms_ipi

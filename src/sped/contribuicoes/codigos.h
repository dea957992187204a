// The enumerations whose code in the file is not their position. A line finds these tables by itself.
#pragma once

#include "sped/contribuicoes/enumeracoes.h"
#include "sped/linha.h"

namespace velvora::sped::contribuicoes {

// The overloads differ in their parameter type alone, so a caller passes a value merely to name
// the enumeration. They stand in the namespace of the enumerations, which lets argument-dependent
// lookup find them from a template such as TextoDoCodigo. Moving one to another namespace would
// break that lookup.
Tabela<TVEVaCodVer> Codigos(TVEVaCodVer);
Tabela<TVEVaIndSitEsp> Codigos(TVEVaIndSitEsp);
Tabela<TVEVaIndNatPJ> Codigos(TVEVaIndNatPJ);
Tabela<TVEVaIndAtiv> Codigos(TVEVaIndAtiv);
Tabela<TVEVaCodIncTrib> Codigos(TVEVaCodIncTrib);
Tabela<TVEVaIndAproCred> Codigos(TVEVaIndAproCred);
Tabela<TVEVaCodTipoCont> Codigos(TVEVaCodTipoCont);
Tabela<TVEVaIndRegCum> Codigos(TVEVaIndRegCum);
Tabela<TVEVaIndCodIncidencia> Codigos(TVEVaIndCodIncidencia);
Tabela<TVEVaNaturezaConta> Codigos(TVEVaNaturezaConta);
Tabela<TVEVaIndCTA> Codigos(TVEVaIndCTA);
Tabela<TVEVaCodSit> Codigos(TVEVaCodSit);
Tabela<TVEVaCodSitF> Codigos(TVEVaCodSitF);
// C100 does not use this table directly: it first checks whether the code of tpSemPagamento has to
// be replaced for the period.
Tabela<TVEVaIndPgto> Codigos(TVEVaIndPgto);
Tabela<TVEVaOrigemProcesso> Codigos(TVEVaOrigemProcesso);
Tabela<TVEVaIndEscrituracao> Codigos(TVEVaIndEscrituracao);
Tabela<TVEVaApuracaoIPI> Codigos(TVEVaApuracaoIPI);
Tabela<TVEVaNaturezaFrtContratado> Codigos(TVEVaNaturezaFrtContratado);
// Not to be confused with TVEVaIndRec, without the underscore, which is written by position.
Tabela<TVEVaInd_Rec> Codigos(TVEVaInd_Rec);
Tabela<TVEVaIndNatRetFonte> Codigos(TVEVaIndNatRetFonte);
Tabela<TVEVaIndNatRec> Codigos(TVEVaIndNatRec);
Tabela<TVEVaIndOrigemDiversas> Codigos(TVEVaIndOrigemDiversas);
Tabela<TVEVaNatBcCred> Codigos(TVEVaNatBcCred);
Tabela<TVEVaIndOrigCred> Codigos(TVEVaIndOrigCred);
Tabela<TVEVaCodCred> Codigos(TVEVaCodCred);
Tabela<TVEVaNatCredDesc> Codigos(TVEVaNatCredDesc);
Tabela<TVEVaCodCont> Codigos(TVEVaCodCont);
Tabela<TVEVaCodAj> Codigos(TVEVaCodAj);
Tabela<TVEVaIndTipCoop> Codigos(TVEVaIndTipCoop);

} // namespace velvora::sped::contribuicoes

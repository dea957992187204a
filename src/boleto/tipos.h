// The small enumerations that issuer, titles and bank layouts share, and the area's exception.
#pragma once

#include "base/erro.h"

namespace velvora::boleto {

class ErroDeBoleto : public Erro {
public:
    using Erro::Erro;
};

/// The numbers are stored in the bank register.
enum TVEVaTipoCobranca : int {
    cobNenhum,
    cobBancoDoBrasil,
    cobSantander,
    cobCaixaEconomica,
    cobCaixaSicob,
    cobBradesco,
    cobItau,
    cobBancoMercantil,
    cobSicred,
    cobBancoob,
    cobBanrisul,
    cobBanestes,
    cobHSBC,
    cobBancoDoNordeste,
    cobBRB,
    cobBicBanco,
    cobBradescoSICOOB,
    cobBancoSafra,
    cobSafraBradesco,
    cobBancoCECRED,
    cobBancoDaAmazonia,
};

enum TVEVaLayoutRemessa { c400, c240 };

enum TVEVaPessoa { pFisica, pJuridica, pOutras };
enum TVEVaTipoCarteira { tctSimples, tctRegistrada, tctEletronica };
/// Who prints the slips.
enum TVEVaResponEmissao { tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite };
enum TVEVaCaracTitulo { tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor };
enum TVEVaCarteiraEnvio { tceCedente, tceBanco };
enum TVEVaAceiteTitulo { atSim, atNao };
enum TVEVaTipoImpressao { tipCarne, tipNormal };
enum TVEVaTipoDiasIntrucao { diCorridos, diUteis };

} // namespace velvora::boleto

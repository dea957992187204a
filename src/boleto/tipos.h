// The small enumerations that issuer, titles and bank layouts share, and the area's exception.
#pragma once

#include "base/erro.h"

#include <vector>

namespace velvora::boleto {

/// What the user sets up for the component: the refusal of a wrong or missing one names it, so that the program can
/// say where it is set.
enum class Ajuste {
    Carteira,
    Especie,
    CNPJCPF, // the issuer's tax number
    Cedente, // the issuer's name, agency and account with their digits
    Agencia, // with its digit
    Conta,   // with its digit
    CodigoCedente,
    Convenio,
    Modalidade,
    NossoNumero, // the bank's counter, from which each charge takes its number
    PastaDaRemessa,
};

class ErroDeBoleto : public Erro {
public:
    explicit ErroDeBoleto(const QString& mensagem, std::vector<Ajuste> ajustes = {})
        : Erro(mensagem), ajustes_(std::move(ajustes))
    {
    }

    /// Empty when no setting can mend it.
    const std::vector<Ajuste>& Ajustes() const { return ajustes_; }

private:
    std::vector<Ajuste> ajustes_;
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

#include "dfe/cte/regras.h"

#include "base/texto.h"

namespace velvora::cte {
namespace {

/// What the key's first 43 digits must be: state, year and month of issue, issuer, model, series, number, emission
/// form and code. The check digit is left to the reader of the key.
QString ChaveDosCampos(const TCTe& cte)
{
    const TIde& ide = cte.ide;
    return ZerosEsquerda(ide.cUF, 2) + ide.dhEmi.toString("yyMM") +
           SomenteNumeros(cte.emit.CNPJ).leftJustified(14, '0', true) + QString::number(ide.modelo) +
           ZerosEsquerda(ide.serie, 3) + ZerosEsquerda(ide.nCT, 9) + ParaCodigo(ide.tpEmis) +
           ZerosEsquerda(std::max(ide.cCT, 0), 8);
}

struct Regra {
    bool violada;
    const char* mensagem;
};

} // namespace

QStringList PreverRejeicoes(const TCTe& cte, const TConfiguracoesCTe& configuracoes)
{
    const TWebServicesConf& webServices = configuracoes.WebServices;
    const QString chave = ChaveDosCampos(cte);
    const Regra regras[] = {
        {cte.infCTe.Id.mid(3, chave.size()) != chave,
         "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes"},
        {cte.ide.tpAmb != webServices.Ambiente,
         "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente do CT-e difere do "
         "ambiente do Web Service)"},
        {cte.ide.serie > 889, "503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)"},
        {QString::number(cte.emit.enderEmit.cMun).left(2) != QString::number(webServices.UFCodigo()),
         "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"},
    };
    QStringList rejeicoes;
    for (const Regra& regra : regras) {
        if (regra.violada)
            rejeicoes << regra.mensagem;
    }
    return rejeicoes;
}

} // namespace velvora::cte

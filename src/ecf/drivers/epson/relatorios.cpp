// Management reports and linked vouchers.
#include "ecf/drivers/epson/epson.h"
#include "ecf/kit/linhas.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {

void TVEVaECFEpson::AbreRelatorioGerencial(int indice)
{
    Alterar(Comando("0E01", "0004").AddParamInteger(std::max(indice, 1)));
}

void TVEVaECFEpson::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    try {
        for (const QByteArray& trecho :
             QuebrarComComandos(linha.isEmpty() ? "\n" : linha, Colunas(), TamanhoDaTagEpson))
            Enviar(Comando("0E02").AddParamString(trecho));
    } catch (const EVEVaECFErro& erro) {
        if (erro.TemCodigo({"0E01"})) // the document takes no more lines
            FechaRelatorio();
        throw;
    }
}

void TVEVaECFEpson::AbreCupomVinculado(const QString&, const QString& codFormaPagto, const QString&, Currency valor)
{
    if (!AchaFPGIndice(codFormaPagto))
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    constexpr int parcelas = 1;
    Alterar(Comando("0E30")
                .AddParamString(codFormaPagto.toLatin1())
                .AddParamDouble(valor)
                .AddParamInteger(parcelas)
                .AddParamsVazios(1));
}

/// The vouchers are the documents printed since their coupon, and are reversed from the last to the first.
int TVEVaECFEpson::EstornaCCD(bool todos)
{
    if (TipoUltimoDocumento() != docCCD)
        return 0;
    const RespostaEpson contadores = Enviar(Comando("0907"));
    const qint64 ultimoCOO = contadores.Param(0).Inteiro();
    const qint64 COODoCupom = contadores.Param(12).Inteiro(ultimoCOO);

    int estornados = 0;
    for (qint64 COO = ultimoCOO; COO > COODoCupom && (todos || estornados == 0); --COO, ++estornados) {
        Alterar(Comando("0E30", "0001").AddParamsVazios(3).AddParamInteger(COO));
        FechaRelatorio();
    }
    return estornados;
}

void TVEVaECFEpson::FechaRelatorio()
{
    LimpaCache();
    if (Estado() != estRelatorio)
        return;
    EnviaIdentificacaoPAF();
    Alterar(Comando("0E06", "0001"));
}

void TVEVaECFEpson::PulaLinhas(int numLinhas)
{
    Enviar(Comando("0701").AddParamInteger(numLinhas == 0 ? LinhasEntreCupons : numLinhas));
}

void TVEVaECFEpson::CortaPapel(bool)
{
    Enviar(Comando("0702"));
    Pausar(100);
}

} // namespace velvora::ecf

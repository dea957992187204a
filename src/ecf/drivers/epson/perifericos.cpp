// The cash drawer, and the cheque printer and reader that some models have.
#include "base/ini.h"
#include "base/texto.h"
#include "ecf/drivers/epson/epson.h"

#include <QFile>
#include <span>

namespace velvora::ecf {
namespace {

constexpr const char* modeloDeCheque = "01"; // the printer's slot for a layout, which is rewritten for each cheque
constexpr const char* posicoesPadrao = "840,290,500,330,14,19,37,840,476,240,150,840,205,840,247";

/// The payee and the city (x, y), the offsets of day, month and year, and the extra line (x, y).
constexpr int largurasDosTextos[] = {3, 3, 3, 3, 2, 2, 2, 3, 3};
/// The amount in digits and its two lines in words (x, y).
constexpr int largurasDoValor[] = {3, 3, 3, 3, 3, 3};

/// The digits of both groups, one after the other. The file has lines such as "001=840,290,...".
QByteArray PosicoesDoBanco(const QString& arquivo, const QString& banco)
{
    const QStringList linhas = QFile::exists(arquivo) ? LerLinhas(arquivo) : QStringList();
    const Ini bancos = Ini::DeTexto("[Bancos]\n" + linhas.join('\n'));
    QStringList candidatas{bancos.Ler("Bancos", AjustarZeros(banco, 3)), bancos.Ler("Bancos", "000"), posicoesPadrao};
    candidatas.removeAll("");
    return candidatas.first().remove(',').toLatin1();
}

/// Takes its fields off the front of `posicoes`; those that are missing go blank.
TVEVaECFEpsonComando ComandoDePosicoes(const QByteArray& codigo, std::span<const int> larguras, QByteArray& posicoes)
{
    TVEVaECFEpsonComando comando(codigo);
    comando.AddParamString(modeloDeCheque);
    for (const int largura : larguras) {
        comando.AddParamString(Montador().Texto(posicoes, largura).Bytes());
        posicoes.remove(0, largura);
    }
    return comando;
}

} // namespace

void TVEVaECFEpson::AbreGaveta()
{
    Enviar(Comando("0707", "0000"));
    Enviar(Comando("0707", "0001"));
}

bool TVEVaECFEpson::ChequePronto()
{
    const RespostaEpson status = Enviar(Comando("0001"));
    return status.BitDaImpressora(5) && status.BitDaImpressora(6);
}

void TVEVaECFEpson::ImprimeCheque(const Cheque& cheque)
{
    if (!imprimeCheque_)
        return;
    QByteArray posicoes = PosicoesDoBanco(ArquivoPosCheque, cheque.Banco);
    const Comando posicoesDosTextos = ComandoDePosicoes("EE1A", largurasDosTextos, posicoes);
    const Comando posicoesDoValor = ComandoDePosicoes("EE18", largurasDoValor, posicoes);
    Enviar(Comando("0502"));
    Enviar(posicoesDoValor);
    Enviar(posicoesDosTextos);
    Enviar(Comando("EE10")
               .AddParamString(modeloDeCheque)
               .AddParamDouble(cheque.Valor, decimaisPreco_)
               .AddParamString(Campo(cheque.Favorecido, 40))
               .AddParamString(Campo(cheque.Cidade, 30))
               .AddParamString(CodificarPaginaDeCodigoECF(cheque.Observacao))
               .AddParamsVazios(1)
               .AddParamDateTime(cheque.Data));

    const auto sondar = [this] {
        Pausar(300);
        return Enviar(Comando("0001"));
    };
    for (RespostaEpson status = sondar(); status.BitDaImpressora(9) && !status.BitDaImpressora(10);) {
        status = sondar();
        if (!status.BitFiscal(5) && !status.BitFiscal(6))
            break;
    }
}

void TVEVaECFEpson::CancelaImpressaoCheque()
{
    if (imprimeCheque_)
        Alterar(Comando("EE12"));
}

QByteArray TVEVaECFEpson::LeituraCMC7()
{
    if (!leituraCMC7_)
        return {};
    Enviar(Comando("0721").AddParamInteger(1).AddParamBool(false).AddParamBool(false));
    for (RespostaEpson status = Enviar(Comando("0001")); status.BitDaImpressora(9) && status.BitDaImpressora(10);) {
        status = Enviar(Comando("0001"));
        if (status.BitDaImpressora(4))
            break;
    }
    const QByteArray CMC7 = Enviar(Comando("0724")).Param(0).Bytes();
    Enviar(Comando("0722"));
    return CMC7;
}

} // namespace velvora::ecf

// Readings of the fiscal and detail memories, cheques and the needles' impact.
#include "base/datas.h"
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/kit/status.h"

namespace velvora::ecf {
namespace {

constexpr char lerMemoriaFiscal = 0x08;
constexpr QByteArrayView lerMFDPorCOO = ">EC", lerMFDPorData = ">ED";
constexpr char imprimirCheque = '9';
constexpr QByteArrayView cancelarCheque = ">1", estadoDoCheque = ">0";
constexpr char impactoDasAgulhas = '|';
constexpr int versaoComImpacto = 310;

QByteArray Dia(QDate dia)
{
    return FormatarData(dia, u"ddmmyy").toLatin1();
}

/// Both ends of the reading, and how many days or reductions lie between them.
struct Limites {
    QByteArray bytes;
    qint64 distancia;
};

Limites LimitesDe(const Intervalo& intervalo)
{
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo))
        return {Dia(periodo->Inicial) + Dia(periodo->Final), periodo->Inicial.daysTo(periodo->Final)};
    const Faixa& faixa = std::get<Faixa>(intervalo);
    return {Montador().Numero(faixa.Inicial, 6).Numero(faixa.Final, 6).Bytes(), faixa.Final - faixa.Inicial};
}

} // namespace

void TVEVaECFBematech::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    const Limites limites = LimitesDe(intervalo);
    AguardaImpressao = true;
    EnviaComando(lerMemoriaFiscal + limites.bytes + (simplificada ? "i" : "I"), int(limites.distancia + 80));
}

QStringList TVEVaECFBematech::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada)
{
    const Limites limites = LimitesDe(intervalo);
    BytesResp = std::nullopt;
    const QByteArray leitura =
        EnviaComando(lerMemoriaFiscal + limites.bytes + (simplificada ? "r" : "R"), int(limites.distancia / 2 + 30));
    return DecodificarPaginaDeCodigoECF(leitura).split('\n');
}

QStringList TVEVaECFBematech::LeituraMFDSerial(const Intervalo& intervalo, const TVEVaECFTipoDocumentoSet&)
{
    const Limites limites = LimitesDe(intervalo);
    const bool porData = std::holds_alternative<Periodo>(intervalo);
    QByteArray comando = (porData ? lerMFDPorData : lerMFDPorCOO).toByteArray() + limites.bytes;
    if (!porData)
        comando += Prop().toLatin1();
    const int segundos = int(porData ? limites.distancia / 2 + 30 : 2 * limites.distancia + 30);
    BytesResp = std::nullopt;
    return DecodificarPaginaDeCodigoECF(EnviaComando(comando, segundos)).split('\n');
}

void TVEVaECFBematech::ImprimeCheque(const Cheque& cheque)
{
    bool numero = false;
    const int banco = cheque.Banco.trimmed().toInt(&numero);
    if (!numero)
        throw EVEVaECFErro("\"" + cheque.Banco + "\" não é um código de banco válido");
    const QString codigo = QString::number(banco).rightJustified(3, '0');
    modelosCheque_.Carregar(ArquivoModelosCheque);
    const TVEVaCHQModelo* modelo = modelosCheque_.AchaModeloBanco(codigo);
    if (!modelo)
        throw EVEVaECFErro("Modelo de cheque do Banco: " + codigo + " não encontrado");

    Montador comando;
    comando.Byte(imprimirCheque).Numero(Abs(cheque.Valor), 14, 2);
    comando.Texto(CodificarPaginaDeCodigoECF(cheque.Favorecido), 45);
    comando.Literal(CodificarPaginaDeCodigoECF(cheque.Cidade.trimmed()).left(27).rightJustified(27));
    comando.Data(cheque.Data, u"ddmmyyyy");
    for (const int posicao :
         {modelo->ColunaValor, modelo->ColunaExtenso1, modelo->ColunaExtenso2, modelo->ColunaFavorecido,
          modelo->ColunaLocal, modelo->ColunaDia, modelo->ColunaMes, modelo->ColunaAno, modelo->LinhaValor,
          modelo->LinhaExtenso1, modelo->LinhaExtenso2, modelo->LinhaFavorecido, modelo->LinhaLocal})
        comando.Byte(posicao);
    comando.Literal(CodificarPaginaDeCodigoECF(cheque.Observacao).left(120));
    EnviaComando(comando.Bytes());
}

void TVEVaECFBematech::CancelaImpressaoCheque()
{
    EnviaComando(cancelarCheque.toByteArray());
}

bool TVEVaECFBematech::ChequePronto()
{
    return !Ligado(Resposta(Enviar(estadoDoCheque.toByteArray(), 1)).Byte(1), 5);
}

void TVEVaECFBematech::ImpactoAgulhas(int nivelForca)
{
    if (geracao_ != GeracaoBematech::Antiga || VersaoInteira() < versaoComImpacto)
        throw EVEVaECFErro("Comando para aumentar o impacto das agulhas não disponível neste modelo de ECF.");
    EnviaComando(impactoDasAgulhas + QByteArray::number(std::clamp(nivelForca, 1, 3)));
}

} // namespace velvora::ecf

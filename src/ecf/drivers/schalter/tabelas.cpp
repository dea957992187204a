// The rates, the payment forms and the non-fiscal voucher types, one entry of the printer's tables at a time.
#include "ecf/drivers/schalter/schalter.h"

#include "base/numeros.h"
#include "ecf/drivers/schalter/protocolo.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

constexpr char tabelaDeAliquotas = char(0xE1), tabelaDeFormas = char(0xE2), tabelaDeComprovantes = char(0xE3);
constexpr int aliquotas = 16, formas = 20, comprovantes = 20;
constexpr qsizetype bytesDaAliquota = 42, bytesDaForma = 48, bytesDoComprovante = 124;
/// From this version on, the fixed totalizers take the indices after the sixteen rates.
constexpr int versaoComDezesseisAliquotas = 3;

QString Indice(int indice)
{
    return QString::number(indice).rightJustified(2, '0');
}

bool Programada(const Resposta& entrada)
{
    return entrada.Byte(4) == 'S';
}

} // namespace

QByteArray TVEVaECFSchalter::Entrada(char tabela, int indice, qsizetype bytes)
{
    return Enviar(tabela + Indice(indice).toLatin1(), bytes);
}

int TVEVaECFSchalter::Versao()
{
    return int(LerDouble(NumVersao()).value_or(0));
}

void TVEVaECFSchalter::CarregaAliquotas()
{
    aliquotas_.reset();
    TVEVaECFAliquotas lista;
    for (int indice = 0; indice < aliquotas; ++indice) {
        const Resposta entrada = Entrada(tabelaDeAliquotas, indice, bytesDaAliquota);
        const double aliquota = LerDouble(entrada.Trecho(5, 5).Texto().trimmed()).value_or(0);
        if (aliquota <= 0)
            continue;
        lista.Add({.Indice = Indice(indice),
                   .Aliquota = aliquota,
                   .Tipo = entrada.Byte(4) == 'S' ? Tributo::ISSQN : Tributo::ICMS,
                   .Total = ValorSchalter(entrada.Trecho(11, 16).Bytes())});
    }
    aliquotas_ = lista;
}

TVEVaECFAliquota* TVEVaECFSchalter::AchaICMSAliquota(QString& aliquotaICMS)
{
    // Tax substitution, exempt and not taxed, in that order after the rates.
    constexpr QStringView fixos = u"FIN";
    const QChar tipo = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front();
    if (const qsizetype fixo = fixos.indexOf(tipo); !tipo.isNull() && fixo >= 0) {
        const int primeiro = Versao() >= versaoComDezesseisAliquotas ? 16 : 12;
        aliquotaICMS = QString::number(primeiro + fixo);
        return nullptr;
    }
    if (tipo == 'T')
        aliquotaICMS = 'T' + aliquotaICMS.mid(1, 2).rightJustified(2, '0');
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFSchalter::CarregaFormasPagamento()
{
    formasPagamento_.reset();
    TVEVaECFFormasPagamento lista;
    if (Versao() <= versaoComDezesseisAliquotas) {
        lista.push_back({.Indice = "00", .Descricao = "Dinheiro", .PermiteVinculado = false});
    } else {
        for (int indice = 0; indice < formas; ++indice) {
            const Resposta entrada = Entrada(tabelaDeFormas, indice, bytesDaForma);
            const QString descricao = DecodificarPaginaDeCodigoECF(entrada.Trecho(6, 20).Bytes()).trimmed();
            if (!Programada(entrada) || descricao.isEmpty())
                continue;
            lista.push_back({.Indice = Indice(indice),
                             .Descricao = descricao,
                             .PermiteVinculado = entrada.Byte(5) == 'S',
                             .Total = ValorSchalter(entrada.Trecho(27, 20).Bytes())});
        }
    }
    formasPagamento_ = lista;
}

void TVEVaECFSchalter::CarregaComprovantesNaoFiscais()
{
    comprovantesNaoFiscais_.reset();
    TVEVaECFComprovantesNaoFiscais lista;
    for (int indice = 0; indice < comprovantes; ++indice) {
        const Resposta entrada = Entrada(tabelaDeComprovantes, indice, bytesDoComprovante);
        const QString descricao = DecodificarPaginaDeCodigoECF(entrada.Trecho(5, 20).Bytes()).trimmed();
        if (!Programada(entrada) || descricao.isEmpty())
            continue;
        lista.push_back({.Indice = Indice(indice),
                         .Descricao = descricao,
                         .PermiteVinculado = entrada.Byte(30) == 'S',
                         .FormaPagamento = entrada.Trecho(31, 2).Texto(),
                         .Total = ValorSchalter(entrada.Trecho(48, 18).Bytes()),
                         .Contador = int(LerInteiro(entrada.Trecho(34, 6).Texto()).value_or(0))});
    }
    comprovantesNaoFiscais_ = lista;
}

} // namespace velvora::ecf
